/*
 * Renders a paper target on two maps at four angles and judges the picture by its pixels. For each
 * case a fresh scene is built, the target is placed in front of the main camera, half a second is
 * played and one frame is read back into a bitmap. Points on the board are projected through the
 * same camera to find which pixels to read, so the camera must not move between rendering and
 * sampling. The fixture owns the offscreen display and skips the test where none can be opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "OffscreenFrames.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/TopCanvas.h"
#include "game/scenes/MapScene.h"
#include "game/shooting/TargetFactory.h"

namespace game {
namespace {

using engine::Bitmap;

constexpr int kPaperWidth = 480;
constexpr int kPaperHeight = 270;

struct Pixel {
    int r, g, b;
};

// Rows are stored one after another, four bytes a pixel, and the fourth byte is dropped. In a
// frame 480 wide, pixel (240, 135) starts at byte (135 * 480 + 240) * 4 = 260160. There is no
// bounds check, so the point must lie inside the frame.
Pixel At(const Bitmap& frame, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + x) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
}

bool Yellow(Pixel p) { return p.r > p.b + 60 && p.g > p.b + 60; }
bool Red(Pixel p) { return p.r > p.g + 60 && p.r > p.b + 60; }
// Accepts shaded white: 180,170,150 passes with a darkest channel of 150 and a spread of 30, while
// an even 90,90,90 is too dark.
bool White(Pixel p) {
    return std::min({p.r, p.g, p.b}) > 100 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) < 50;
}

std::string Show(Pixel p) { return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b); }

class PaperTargetRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so the body can count on an
        // open display.
        if (!display_.Open("paper target test", kPaperWidth, kPaperHeight)) {
            GTEST_SKIP() << "no offscreen OpenGL on this machine";
        }
    }

    testsupport::OffscreenDisplay display_;
};

// One board close in front of the player's eye on a real map, turned `yaw` degrees away from facing it; the
// rings are sampled straight up from the centre, which turning about the vertical does not foreshorten.
TEST_F(PaperTargetRenderTest, RingsShowTheirOwnColoursWithoutSpeckleAtEveryAngle) {
    struct Case {
        GameMap map;
        float yaw;
    };
    // At 160 degrees the back of the board is towards the eye, and it must show the same ring
    // colours as the front.
    const Case cases[] = {{GameMap::SR, 0.0f}, {GameMap::SR, 30.0f}, {GameMap::SR, 60.0f}, {GameMap::SR, 160.0f},
                          {GameMap::SY, 0.0f}, {GameMap::SY, 30.0f}, {GameMap::SY, 60.0f}, {GameMap::SY, 160.0f}};
    for (const Case& c : cases) {
        const std::string name = "paper-" + ToString(c.map) + "-" + std::to_string(static_cast<int>(c.yaw));
        SCOPED_TRACE(name);
        testsupport::SceneHarness harness;
        engine::Screen::SetSize(kPaperWidth, kPaperHeight);
        TopCanvas::hasGameStarted = true;
        BuildMapScene(c.map);
        harness.Frame();
        harness.Find("Gun Camera")->SetActive(false);
        const engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const engine::Transform& eye = camera->Owner().GetTransform();

        TargetPlan plan;
        plan.kind = TargetKind::PaperTarget;
        plan.position = eye.Position() + eye.Forward() * 2.5f;
        // The angle is added to the eye's own yaw, so a case means the same whichever way the
        // player faces on that map.
        plan.yaw = eye.Rotation().EulerAngles().y + c.yaw;
        engine::GameObject* target = BuildTarget(plan, nullptr);
        harness.RunFor(0.5);
        const Bitmap frame = display_.Frame(harness.Runtime(), nullptr);
        testsupport::SaveForLooking(frame, name);

        const engine::Transform& board = target->Find("Stand/Board")->GetTransform();
        const auto pixelOf = [&](float up) {
            const engine::Vector3 v = camera->WorldToViewportPoint(board.TransformPoint({0.0f, up, 0.0f}));
            // Viewport height runs up while bitmap rows run down, hence the flip: a height of 0.75
            // gives row 67 of 270.
            return std::array<int, 2>{static_cast<int>(v.x * kPaperWidth),
                                      static_cast<int>((1.0f - v.y) * kPaperHeight)};
        };
        // The standard board: bullseye 0-0.1, red ring 0.1-0.2, white outer ring 0.4-0.5.
        const auto [cx, cy] = pixelOf(0.0f);
        // Both samples aim at the middle of their ring, 0.45 within 0.4-0.5 and 0.15 within
        // 0.1-0.2, to stay clear of the blended edges.
        const auto [ex, ey] = pixelOf(0.45f);
        const auto [rx, ry] = pixelOf(0.15f);
        EXPECT_TRUE(Yellow(At(frame, cx, cy))) << "centre " << Show(At(frame, cx, cy));
        EXPECT_TRUE(White(At(frame, ex, ey))) << "edge " << Show(At(frame, ex, ey));
        // A patch inside the red ring is one colour: the two faces of the board never show through each other.
        const Pixel middle = At(frame, rx, ry);
        EXPECT_TRUE(Red(middle)) << "red ring " << Show(middle);
        // Keeps the largest difference in a single channel between the middle pixel and the 5 by 5
        // patch around it. With a middle of 200,40,40, a neighbour of 195,43,52 gives 12, which
        // already fails.
        int spread = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const Pixel p = At(frame, rx + dx, ry + dy);
                spread =
                    std::max({spread, std::abs(p.r - middle.r), std::abs(p.g - middle.g), std::abs(p.b - middle.b)});
            }
        }
        EXPECT_LT(spread, 12) << "speckle in the red ring";
    }
}

}  // namespace
}  // namespace game
