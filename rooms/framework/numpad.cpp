/*
 * Builds a code pad and drives it from touch and keyboard alike. Both routes change one shared
 * entry text and end in the same two helpers, closeAtOnce and enter, so a key and its keyboard
 * twin cannot drift apart. Position and visibility mean different things: x says whether the pad
 * is slid in or parked off screen, while isVisible goes false once the right code is entered. The
 * slide is kept in transitionStash so that closing can cancel it.
 */
#include "rooms/framework/numpad.h"

#include "app/gamefields.h"
#include "app/globals.h"
#include "app/sfx.h"
#include "app/timer_transition_cancellation.h"
#include "engine/engine.h"
#include "engine/input.h"

namespace numpad {
namespace {

constexpr const char* slideKey = "MVN";

// The pad's x while it waits off screen.
double away() { return globals()._W + 200; }

struct Key {
    const char* file;
    double width, height, x, y;
    const char* id;
    const char* type;
};

// Bottom to top, in the pad's own units: rows 1 to 4, 5 to 8, then 9 and 0, then clear
// and enter.
constexpr Key keys[] = {
    {"1.png", 57, 57, 85, 195, "1", "number"},    {"2.png", 57, 57, 136, 195, "2", "number"},
    {"3.png", 57, 57, 185, 195, "3", "number"},   {"4.png", 57, 57, 235, 195, "4", "number"},
    {"5.png", 57, 57, 85, 249, "5", "number"},    {"6.png", 57, 57, 136, 249, "6", "number"},
    {"7.png", 57, 57, 185, 249, "7", "number"},   {"8.png", 57, 57, 235, 249, "8", "number"},
    {"9.png", 57, 57, 132, 301, "9", "number"},   {"0.png", 57, 57, 185, 301, "0", "number"},
    {"clear.png", 81, 35, 115, 355, "", "clear"}, {"enter.png", 81, 35, 207, 355, "", "enter"},
};

void closeAtOnce(engine::Group& pad, engine::Text& entry) {
    entry.text.clear();
    // A slide still under way would bring the pad straight back.
    if (auto it = transitionStash.find(slideKey); it != transitionStash.end()) {
        engine::Engine::current().clock().cancel(it->second);
        transitionStash.erase(it);
    }
    pad.x = away();
}

// A wrong code leaves the pad open for another try. On a match the report runs before the pad is
// hidden, and reports.solved may be empty. Once hidden, the pad also ignores the keyboard, because
// listen tests visibleInTree.
void enter(engine::Group& pad, engine::Text& entry, const std::string& answer,
           const room::Reports& reports) {
    if (entry.text != answer) {
        entry.text.clear();
        return;
    }
    if (reports.solved) reports.solved();
    pad.isVisible = false;
}

// The one handler of the twelve keys.
struct KeyHandler {
    // Plain pointers suffice: the pad owns both the entry and the keys that carry this handler.
    engine::Group* self;
    engine::Text* entry;
    std::string answer;
    room::Reports reports;

    bool operator()(const engine::TouchEvent& e) const {
        // Acting on the end alone makes one press type one character, whatever other phases it
        // sends.
        if (e.phase != engine::Phase::Ended || !e.target) return false;
        const engine::DisplayObject& key = *e.target;
        if (gameFields(key).Type == "number") {
            entry->text += gameFields(key).ID;
        } else if (gameFields(key).Type == "clear") {
            closeAtOnce(*self, *entry);
        } else if (gameFields(key).Type == "enter") {
            enter(*self, *entry, answer, reports);
        }
        return false;
    }
};

}  // namespace

std::unique_ptr<Pad> getNumPad(const std::string& /*marker*/, const std::string& answer,
                               const room::Reports& reports) {
    const Globals& g = globals();
    auto pad = std::make_unique<Pad>(answer);
    pad->insert(engine::newImage("assets/numpad/numpad.jpg", 300, 350, g._hW, g._hH));
    auto display = engine::newText("", g._hW, g._hH - 123, 33);
    display->color = {0, 0, 0, 1};
    engine::Text* entry = pad->insert(std::move(display));
    engine::Group* self = pad.get();

    const engine::TouchHandler onKey = KeyHandler{self, entry, answer, reports};
    for (const Key& k : keys) {
        auto img =
            engine::newImage(std::string("assets/numpad/") + k.file, k.width, k.height, k.x, k.y);
        gameFields(*img).ID = k.id;
        gameFields(*img).Type = k.type;
        img->onTouch = onKey;
        pad->insert(std::move(img));
    }
    pad->x = away();
    pad->y = 0;
    pad->listen(*entry, reports);
    return pad;
}

void Pad::listen(engine::Text& entry, room::Reports reports) {
    keys_ = engine::Engine::current().addKeyListener(
        [this, &entry, reports = std::move(reports)](const engine::KeyEvent& e) {
            // Any x short of the parking place counts as open, so typing already works while the
            // pad slides in.
            if (!visibleInTree() || x >= away()) return false;
            const std::string& k = e.keyName;
            const bool digit = k.size() == 1 && k[0] >= '0' && k[0] <= '9';
            if (!digit && k != "backspace" && k != "enter") return false;
            // The release is claimed like the press but types nothing; otherwise each digit would
            // be entered twice.
            if (!e.down) return true;
            if (digit) {
                entry.text += k;
            } else if (k == "backspace") {
                closeAtOnce(*this, entry);
            } else {
                enter(*this, entry, code_, reports);
            }
            return true;
        });
}

// The listener captures this and the entry, so it must go before they do. The engine may already
// be gone, hence find and the null test.
Pad::~Pad() {
    if (engine::Engine* engine = engine::Engine::find()) engine->removeKeyListener(keys_);
}

// Moves the pad without touching isVisible, so a pad hidden by the right code stays hidden.
void openNumPad(engine::Group& pad) {
    sfx::playTouchSound();
    transitionStash[slideKey] = engine::Engine::current().clock().tween(pad, {.x = 0}, 300);
}

}  // namespace numpad
