/*
 * Checks that pointer positions, measured from the top left as window points or as fractions, come
 * out as drawable pixels counted from the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/platform/PointerMapping.h"

namespace {

using engine::PixelSize;
using engine::PointerMapping;

TEST(PointerMappingTest, WindowPointsBecomePixelsFromTheBottomLeft) {
    struct Case {
        float x, y;
        PixelSize window, drawable;
        float expectedX, expectedY;
    };
    const Case cases[] = {
        {0, 0, {800, 600}, {800, 600}, 0, 600},
        {100, 450, {800, 600}, {800, 600}, 100, 150},
        // A high-density screen: twice the pixels per point.
        {100, 450, {800, 600}, {1600, 1200}, 200, 300},
    };
    for (const Case& c : cases) {
        const engine::Vector2 pixels = PointerMapping::WindowPointToPixels(c.x, c.y, c.window, c.drawable);
        EXPECT_FLOAT_EQ(pixels.x, c.expectedX);
        EXPECT_FLOAT_EQ(pixels.y, c.expectedY);
    }
    // Fractions need only the drawable size: 0.25 of 1600 is 400, and 0.25 down from the top
    // leaves 0.75 of 1200, which is 900.
    const engine::Vector2 finger = PointerMapping::FractionToPixels(0.25f, 0.25f, {1600, 1200});
    EXPECT_FLOAT_EQ(finger.x, 400);
    EXPECT_FLOAT_EQ(finger.y, 900);
}

}  // namespace
