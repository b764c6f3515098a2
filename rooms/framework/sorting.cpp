/*
 * Runs the drag-and-sort game. draggableObjects() makes four falling pictures whose handlers share
 * one Sorting, so a touch on any of them works on the same current picture and count. The start of
 * a touch chooses the current picture, its moves carry that picture, and its end goes to
 * judgeDrop(), which hides and counts and, when the attempt is over, calls solved or failed. The
 * handlers keep the shared state alive through their shared_ptr.
 */
#include "rooms/framework/sorting.h"

#include <algorithm>

#include "app/gamefields.h"
#include "app/timer_transition_cancellation.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "rooms/framework/hitrect.h"

namespace room {
namespace {

constexpr double objectSize = 50;
constexpr double startY = -200;
constexpr double fallMs = 800;

// One attempt at the sort, shared by the four pictures' handlers.
struct Sorting : SortingProgress {
    Reports reports;
    engine::Image* current = nullptr;  // where the latest touch began
    int correct = 0;

    // Where pictures overlap, several handlers may call this for one release: once the first call
    // has hidden current, the rest return at the visibility test.
    void judgeDrop(double x, double y) {
        // Every picture under the finger gets the same end; the drop is judged once.
        if (!current || !current->isVisible) return;
        const bool inLeft = left.contains(x, y);
        const bool inRight = right.contains(x, y);
        const bool own = (gameFields(*current).side == "Left" && inLeft) ||
                         (gameFields(*current).side == "Right" && inRight);
        if (own) {
            current->isVisible = false;
            ++correct;
        } else if (inLeft || inRight) {
            current->isVisible = false;
        }

        // Tested before the all-hidden case, because four right drops hide everything too. With
        // three right and one wrong, correct stays at 3, nothing is visible and the attempt fails.
        if (correct == 4) {
            if (reports.solved) reports.solved();
        } else if (std::none_of(pictures.begin(), pictures.end(),
                                [](const engine::Image* o) { return o->isVisible; })) {
            correct = 0;
            if (reports.failed) reports.failed();
        }
    }
};

// Follows the finger only while it is over a picture: the touch is never captured.
struct DragHandler {
    std::shared_ptr<Sorting> sorting;
    engine::Image* self;

    bool operator()(const engine::TouchEvent& e) const {
        Sorting& s = *sorting;
        switch (e.phase) {
            case engine::Phase::Began:
                s.current = self;
                break;
            case engine::Phase::Moved:
                // Moves the picture the touch began on, not self: a finger passing over a second
                // picture still drags the first.
                if (s.current) {
                    s.current->x = e.x;
                    s.current->y = e.y;
                }
                break;
            case engine::Phase::Ended:
                s.judgeDrop(e.x, e.y);
                break;
            case engine::Phase::Cancelled:
                break;
        }
        return false;
    }
};

engine::TouchHandler dragHandler(std::shared_ptr<Sorting> sorting, engine::Image* self) {
    return DragHandler{std::move(sorting), self};
}

}  // namespace

SortingArt draggableObjects(const std::string& dir, const std::array<Draggable, 4>& objects,
                            const Zones& zones, double dropY, const Reports& reports) {
    auto sorting = std::make_shared<Sorting>();
    sorting->left = {zones[0], zones[1], zones[2], zones[3]};
    sorting->right = {zones[4], zones[5], zones[6], zones[7]};
    sorting->reports = reports;

    engine::Clock& clock = engine::Engine::current().clock();
    Draggables out;
    for (size_t i = 0; i < objects.size(); ++i) {
        const double x = 60.0 * static_cast<double>(i + 1);
        auto img = engine::newImage(dir + objects[i].file, objectSize, objectSize, x, startY);
        gameFields(*img).side = objects[i].side;
        img->onTouch = dragHandler(sorting, img.get());
        // A plain pointer: it stays good when img moves into out, and until the picture itself is
        // destroyed.
        sorting->pictures[i] = img.get();
        transitionStash["DROG" + std::to_string(i + 1)] =
            clock.tween(*img, {.y = dropY}, fallMs, engine::Easing::OutElastic);
        out.push_back(std::move(img));
    }
    return {std::move(out), sorting};
}

}  // namespace room
