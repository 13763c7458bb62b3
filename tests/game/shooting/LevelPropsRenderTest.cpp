/*
 * Draws two shipped levels offscreen and checks the colour of one pixel in each, where a known
 * point of the pond or the carousel should appear. Each case boots its level, closes the
 * instructions, lets play run for a second and projects the point through the main camera into the
 * picture. Without an offscreen display the test is skipped.
 */
#include <gtest/gtest.h>

#include <string>

#include "../ShippedLevel.h"
#include "OffscreenFrames.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"

namespace game {
namespace {

// The display, the screen size and the conversion to pixels all use this size; if they differed,
// the wrong pixel would be read.
constexpr int kPropsWidth = 1280;
constexpr int kPropsHeight = 720;

class LevelPropsRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.Open("level props test", kPropsWidth, kPropsHeight)) {
            // A skip in SetUp also keeps the test body from running, so the body can rely on an
            // open display.
            GTEST_SKIP() << "no offscreen OpenGL on this machine";
        }
    }

    testsupport::OffscreenDisplay display_;
};

// Seen from the player's stand at the start of play: the pond of the yard level through a gap between the hay
// bales, and the carousel's canopy over the carnival's tables.
TEST_F(LevelPropsRenderTest, ThePondAndTheCarouselShowFromTheStand) {
    struct Case {
        int level;
        engine::Vector3 point;
        // Compares colour channels with each other instead of with one fixed colour, which leaves
        // room for shading.
        bool (*looks)(const std::uint8_t* rgba);
        const char* what;
    };
    const Case cases[] = {
        {9, {-0.5f, 0.05f, 21.0f}, [](const std::uint8_t* p) { return p[2] > p[0] + 40; }, "water, bluer than grass"},
        {8,
         {-3.4f, 4.2f, 14.0f},
         [](const std::uint8_t* p) { return p[0] > p[1] + 50 && p[0] > p[2] + 30; },
         "the red canopy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::SceneHarness harness;
        engine::Screen::SetSize(kPropsWidth, kPropsHeight);
        testing::BootShippedLevel(harness, GameMode::C, c.level);
        harness.Frame();
        InstanceOf<LevelManager>()->CloseInstructions();
        harness.RunFor(1.0);
        const engine::Bitmap frame = display_.Frame(harness.Runtime(), nullptr);
        testsupport::SaveForLooking(frame, "level-props-" + std::to_string(c.level));
        const engine::Vector3 at = engine::Camera::Main()->WorldToViewportPoint(c.point);
        const int x = static_cast<int>(at.x * kPropsWidth);
        // Viewport height grows upwards while picture rows count downwards, hence the flip: a
        // height of 0.25 gives row 540 of 720.
        const int y = static_cast<int>((1.0f - at.y) * kPropsHeight);
        // The point has to project inside the picture, so a changed camera or level layout may
        // call for another point in the table.
        const std::uint8_t* pixel = frame.Pixel(x, y);
        // The channels are turned into int because a stream would print the bytes as characters.
        EXPECT_TRUE(c.looks(pixel)) << "at " << x << "," << y << ": " << int{pixel[0]} << "," << int{pixel[1]} << ","
                                    << int{pixel[2]};
    }
}

}  // namespace
}  // namespace game
