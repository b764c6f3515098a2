// The end screen: congratulations, and two more games of the maker, each offered through
// a tap on its icon.

#include <array>

#include "app/buildconfig.h"  // generated
#include "app/globals.h"
#include "engine/engine.h"
#include "engine/textmetrics.h"
#include "screens/artassets.h"

namespace postgameselfpromo {
namespace {

// The scene builds its whole view in willShow and keeps pointers to the two icons in icons_, which
// didShow and didHide use to attach and detach one shared touch handler, promo. That handler tells
// the icons apart by the name addIcon gave them and opens the matching download offer. The order
// matters: willShow has to fill icons_ before the other two follow its pointers.
constexpr const char* sequelIcon = "sequel";
constexpr const char* latestGameIcon = "latestGame";
// The escape celebrated over the background: the open door, bunting and confetti.
constexpr const char* finale = "assets/finale.png";

// One grey value fills red, green and blue alike, so 0 is black and larger values are lighter; the
// last component stays 1.
engine::Text* addText(engine::Group& view, const char* text, double x, double y, double size,
                      double grey) {
    engine::Text* t = view.insert(engine::newText(text, x, y, size, true));
    t->color = {grey, grey, grey, 1};
    return t;
}

// The headline and the offer line are the screen's widest: each keeps its size where it
// fits within the margins and is made smaller where it would not.
constexpr double lineSize = 19;
constexpr double lineMargin = 12;

// The width left for the text is _W less a margin on both sides: 320 would leave 320 - 24 = 296.
// The flag true given to fittingFontSize has to match the one addText gives to newText, or the
// text would be measured in another form than it is drawn.
engine::Text* addLine(engine::Group& view, const char* text, double y, double grey) {
    const double width = globals()._W - 2 * lineMargin;
    return addText(view, text, globals()._hW, y,
                   engine::fittingFontSize(text, lineSize, true, width), grey);
}

engine::Image* addIcon(engine::Group& view, const char* path, const char* name, double x) {
    engine::Image* icon = view.insert(engine::newImage(path, 110, 110, x, 250));
    icon->name = name;
    return icon;
}

// Acts only on the Ended phase, so one tap makes one offer. Any name other than sequelIcon gets
// the latest game's offer, so a third icon would need a branch of its own.
bool promo(const engine::TouchEvent& e) {
    if (e.phase != engine::Phase::Ended) return true;
    if (e.target->name == sequelIcon) {
        artassets::offerFreeGame("Do you want to download part 2 of this game for free?",
                                 buildconfig::sequelIOSId, buildconfig::sequelAndroidPackage);
    } else {
        artassets::offerFreeGame("Do you want to download our latest game for free?",
                                 buildconfig::latestGameIOSId,
                                 buildconfig::latestGameAndroidPackage);
    }
    return true;
}

class EndScene : public engine::Scene {
  public:
    void willShow() override {
        // The view is filled here and not in created, so without this a second showing would add
        // everything again on top of the first.
        view().clear();
        const Globals& g = globals();
        // The centres of the two halves: with _hW at 160 they are 80 and 240, which leaves 50
        // between icons 110 wide.
        const double left = g._hW / 2, right = g._hW + g._hW / 2;
        view().insert(artassets::getBackground2());
        view().insert(engine::newImage(finale, 384, 568, g._hW, g._hH));
        addLine(view(), "Congratulations. You Escaped!", 130, 0.4);
        addLine(view(), "Limited Time Offer: 2 free games.", 155, 0);
        icons_[0] = addIcon(view(), "assets/nimbleroot-2-icon.png", sequelIcon, left);
        icons_[1] = addIcon(view(), "assets/escaperoom.png", latestGameIcon, right);
        addText(view(), "Quillhaven", left, 325, 15, 0.3);
        addText(view(), "Farrowdeep", left, 340, 15, 0.3);
        addText(view(), "Tolliver", right, 325, 15, 0.3);
        addText(view(), "Nimbleroot", right, 340, 15, 0.3);
        view().insert(artassets::getBackIcon(50, 50));
    }

    void didShow() override {
        for (engine::Image* icon : icons_) icon->onTouch = promo;
    }

    void didHide() override {
        for (engine::Image* icon : icons_) icon->onTouch = nullptr;
    }

    // Back to null pointers, so none is left to icons of a destroyed view; didHide must not run
    // after this, as it follows them unchecked.
    void destroyed() override { icons_ = {}; }

    std::vector<std::string> scenesAhead() const override { return {"menu"}; }

  private:
    std::array<engine::Image*, 2> icons_{};
};

const engine::SceneRegistration registration{"postgameselfpromo",
                                             [] { return std::make_unique<EndScene>(); }};

}  // namespace
}  // namespace postgameselfpromo
