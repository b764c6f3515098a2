// What a screen with bars draws beyond the content area: the pictures as wide (or as
// tall) as the stage reach into the bars beside (or above and below) it, nothing else.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/drawlist.h"

using namespace engine;

namespace {

// The one item a group holding only the object draws, as a screen with bars draws it.
struct Drawn {
    std::unique_ptr<Group> root = newGroup();
    DrawItem item{};

    explicit Drawn(std::unique_ptr<DisplayObject> object, bool groupClips = false) {
        if (groupClips) {
            root->clips = true;
            root->clip = {10, 20, 300, 400};
        }
        root->insert(std::move(object));
        const std::vector<DrawItem> items = buildDrawList(*root);
        EXPECT_EQ(items.size(), 1u);
        item = keptToStage(items.at(0));
    }
    bool drawsAt(double x, double y) const { return !item.clipped || item.clip.contains(x, y); }
};

}  // namespace

TEST(StageClip, OnlyPicturesAsWideOrAsTallAsTheStageReachIntoTheBars) {
    struct Case {
        const char* what;
        double x, y, w, h;  // centre and size
        bool besides, above;
    } cases[] = {
        {"a room's picture, wider than the stage", 160, 240, 384, 402, true, false},
        {"a background larger than the stage", 160, 240, 384, 570, true, true},
        {"a picture the stage's size", 160, 240, 320, 480, true, true},
        {"the pad waiting off stage", 520 + 150, 240, 300, 350, false, false},
        {"a panel half slid in", 320, 240, 320, 480, false, true},
        {"an item in the room", 100, 100, 40, 40, false, false},
        {"a picture tall but narrow", 160, 240, 100, 600, false, true},
    };
    for (const Case& c : cases) {
        const Drawn d(newImage("assets/x.png", c.w, c.h, c.x, c.y));
        const double onX = std::clamp(c.x, 1.0, 319.0), onY = std::clamp(c.y, 1.0, 479.0);
        EXPECT_EQ(d.drawsAt(-5, onY), c.besides) << c.what << ": in the left-hand bar";
        EXPECT_EQ(d.drawsAt(onX, -5), c.above) << c.what << ": in the bar above";
        EXPECT_TRUE(d.drawsAt(onX, onY)) << c.what << ": on the stage";
    }
}

// The pad at x 520 draws nothing at all in a wide window's right-hand bar.
TEST(StageClip, ThePadWaitingOffStageIsNotDrawnInTheBar) {
    const Drawn pad(newImage("assets/numpad/numpad.jpg", 300, 350, 520 + 150, 240));
    for (double x : {321.0, 400.0, 520.0, 700.0}) EXPECT_FALSE(pad.drawsAt(x, 240)) << x;
}

// A clip of its own stays, within the stage.
TEST(StageClip, AnItemsOwnClipIsKept) {
    const Drawn d(newRect(0, 0, 100, 100), true);
    ASSERT_TRUE(d.item.clipped);
    EXPECT_EQ(d.item.clip.xMin, 10);
    EXPECT_EQ(d.item.clip.yMin, 20);
    EXPECT_EQ(d.item.clip.xMax, 300);
    EXPECT_EQ(d.item.clip.yMax, 400);
}
