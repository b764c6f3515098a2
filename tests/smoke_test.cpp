/*
 * Checks a rectangle's containment test with points inside, on each edge and just beside the left
 * one.
 */
#include <gtest/gtest.h>

#include "rooms/framework/hitrect.h"

// A point on a rectangle's edge is outside it.
TEST(HitRect, EdgesAreOutside) {
    // Both x bounds come first, then both y bounds: 50, 135 is inside as 25 < 50 < 75 and 100 <
    // 135 < 170.
    const room::HitRect r{25, 75, 100, 170};
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {
        {50, 135, true},  {25, 135, false},   {75, 135, false},    {50, 100, false},
        {50, 170, false}, {24.9, 135, false}, {25.1, 169.9, true},
    };
    for (auto c : cases) EXPECT_EQ(r.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}
