// What a screen with bars draws beyond the content area: the backgrounds that cover it,
// and nothing else.

#include <gtest/gtest.h>

#include <memory>

#include "engine/drawlist.h"

using namespace engine;

namespace {

// The one item a group holding only the object draws.
DrawItem drawnAlone(std::unique_ptr<DisplayObject> object, bool groupClips = false) {
    static std::unique_ptr<Group> root;
    root = newGroup();
    if (groupClips) {
        root->clips = true;
        root->clip = {10, 20, 300, 400};
    }
    root->insert(std::move(object));
    const std::vector<DrawItem> items = buildDrawList(*root);
    EXPECT_EQ(items.size(), 1u);
    return items.at(0);
}

}  // namespace

TEST(StageClip, OnlyWhatCoversTheContentAreaReachesIntoTheBars) {
    struct Case {
        const char* what;
        double x, y, w, h;  // centre and size
        bool reaches;
    } cases[] = {
        {"a background larger than the stage", 160, 240, 384, 570, true},
        {"a background the stage's size", 160, 240, 320, 480, true},
        {"the pad waiting off stage", 520 + 160, 240, 320, 480, false},
        {"a panel half slid in", 320, 240, 320, 480, false},
        {"an item in the room", 100, 100, 40, 40, false},
        {"a picture wide but short", 160, 240, 600, 200, false},
    };
    for (const Case& c : cases) {
        const DrawItem item = keptToStage(drawnAlone(newImage("assets/x.png", c.w, c.h, c.x, c.y)));
        if (c.reaches) {
            EXPECT_FALSE(item.clipped) << c.what;
        } else {
            ASSERT_TRUE(item.clipped) << c.what;
            EXPECT_EQ(item.clip.xMin, 0) << c.what;
            EXPECT_EQ(item.clip.yMin, 0) << c.what;
            EXPECT_EQ(item.clip.xMax, contentWidth) << c.what;
            EXPECT_EQ(item.clip.yMax, contentHeight) << c.what;
        }
    }
}

// A clip of its own stays, within the stage.
TEST(StageClip, AnItemsOwnClipIsKept) {
    const DrawItem item = keptToStage(drawnAlone(newRect(0, 0, 100, 100), true));
    ASSERT_TRUE(item.clipped);
    EXPECT_EQ(item.clip.xMin, 10);
    EXPECT_EQ(item.clip.yMin, 20);
    EXPECT_EQ(item.clip.xMax, 300);
    EXPECT_EQ(item.clip.yMax, 400);
}
