// The level select: the game's rooms as a scrolling grid of numbered tiles, open up to the
// highest room reached.

#include <cmath>
#include <string>

#include "app/gamefields.h"
#include "app/gamerooms.h"
#include "app/gamesettings.h"
#include "app/globals.h"
#include "engine/engine.h"
#include "engine/scrollview.h"
#include "screens/artassets.h"

namespace levels {
namespace {

engine::Engine& now() { return engine::Engine::current(); }

constexpr int columns = 5;
constexpr double spacing = 55, tileSize = 50;
// The rows that hold the rooms' tiles.
int tileRows() { return (roomCount() + columns - 1) / columns; }
// The content ends half a tile below the last row of tiles.
double contentHeight() { return spacing * tileRows() + tileSize; }
// A finger that moves further than this from where it went down is scrolling.
constexpr double handOverShift = 5;
constexpr double scrollHeight = 355;
// Page Up and Page Down move the grid by the height of the area less one row, so the row at
// its edge stays in view.
constexpr double pageShift = scrollHeight - spacing;

class LevelsScene : public engine::Scene {
  public:
    void willShow() override {
        view().clear();
        const Globals& g = globals();
        auto scroll =
            std::make_unique<engine::ScrollView>(0, 80, g._W, scrollHeight, g._W, contentHeight());
        auto back = artassets::getBackIcon(50, 50);
        buildGrid(scroll->content());
        view().insert(artassets::getBackground2());
        scroll_ = view().insert(std::move(scroll));
        view().insert(std::move(back));
    }

    void didShow() override {
        backKey_ = now().addKeyListener([](const engine::KeyEvent& e) {
            if (e.keyName != "back") return false;
            if (e.down) return true;
            now().scenes().gotoScene("menu");
            return false;
        });
        pageKeys_ = now().addKeyListener([this](const engine::KeyEvent& e) {
            if (e.keyName != "pageup" && e.keyName != "pagedown") return false;
            if (e.down && scroll_)
                scroll_->scrollBy(e.keyName == "pageup" ? pageShift : -pageShift);
            return true;
        });
    }

    void didHide() override {
        now().removeKeyListener(backKey_);
        now().removeKeyListener(pageKeys_);
        backKey_ = pageKeys_ = {};
    }

    void destroyed() override { scroll_ = nullptr; }

    // A new player's first room, and the furthest a returning one has reached.
    std::vector<std::string> scenesAhead() const override {
        std::vector<std::string> ahead{"level1"};
        if (const int last = gamesettings().lastLevelOpened; last > 1)
            ahead.push_back("level" + std::to_string(last));
        return ahead;
    }

  private:
    void buildGrid(engine::Group& grid) {
        const int lastOpen = gamesettings().lastLevelOpened;
        // One row more than the tiles need, of hidden tiles beyond the last room.
        for (int row = 1; row <= tileRows() + 1; ++row) {
            for (int column = 1; column <= columns; ++column) {
                const int n = (row - 1) * columns + column;
                const bool open = n <= lastOpen;
                const double x = spacing * column, y = spacing * row;
                auto tile = engine::newImage(
                    open ? "assets/levelbkground_unlocked.png" : "assets/levelbkground_locked.png",
                    tileSize, tileSize, x, y);
                auto number = engine::newText(std::to_string(n), x, y, 20);
                number->color = {0.8, 0.8, 0.8, 1};
                if (open) {
                    gameFields(*tile).ID = std::to_string(n);
                    tile->onTouch = [this](const engine::TouchEvent& e) { return onTile(e); };
                }
                tile->isVisible = number->isVisible = n <= roomCount();
                grid.insert(std::move(tile));
                grid.insert(std::move(number));
            }
        }
    }

    bool onTile(const engine::TouchEvent& e) {
        if (e.phase == engine::Phase::Moved) {
            if (std::abs(e.x - e.xStart) > handOverShift ||
                std::abs(e.y - e.yStart) > handOverShift) {
                scroll_->takeFocus(e);
            }
        } else if (e.phase == engine::Phase::Ended) {
            const int n = std::stoi(gameFields(*e.target).ID);
            globals().levelInPlay = n;
            now().scenes().gotoScene("level" + std::to_string(n));
        }
        return true;
    }

    engine::ScrollView* scroll_ = nullptr;
    engine::Handle backKey_;
    engine::Handle pageKeys_;
};

const engine::SceneRegistration registration{"levels",
                                             [] { return std::make_unique<LevelsScene>(); }};

}  // namespace
}  // namespace levels
