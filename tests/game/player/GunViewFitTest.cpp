/*
 * Checks that the gun's vertical field of view is widened on narrow screens just enough to keep
 * the horizontal view of the layout aspect, and stays at 60 degrees on screens of 16:9 or wider.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/GunViewFit.h"

namespace game {
namespace {

// Multiplying the vertical tangent by width over height gives the horizontal one, so equal results
// mean equal horizontal views.
float HalfWidthTangent(float verticalDegrees, float aspect) {
    return std::tan(verticalDegrees * 0.5f * 3.14159265f / 180.0f) * aspect;
}

TEST(GunViewFit, ANarrowScreenKeepsTheWideScreensHorizontalViewOfTheGun) {
    const float wide = HalfWidthTangent(60.0f, GunViewFit::kLayoutAspect);
    for (const float aspect : {4.0f / 3.0f, 1.0f, 9.0f / 16.0f}) {
        SCOPED_TRACE(aspect);
        const float fitted = GunViewFit::FieldOfViewFor(60.0f, aspect);
        EXPECT_GT(fitted, 60.0f);
        EXPECT_NEAR(HalfWidthTangent(fitted, aspect), wide, 1e-4f);
    }
    for (const float aspect : {16.0f / 9.0f, 21.0f / 9.0f}) {
        EXPECT_FLOAT_EQ(GunViewFit::FieldOfViewFor(60.0f, aspect), 60.0f) << aspect;
    }
}

}  // namespace
}  // namespace game
