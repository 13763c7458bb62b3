/*
 * Builds a gun viewer on a small panel and checks its angles, model rotation, camera rectangle and
 * interface fades as frames pass. The set-up shows the Pistol, runs one frame and remembers the
 * resulting pose; later rotations are compared with an Euler turn multiplied onto that pose.
 * Turning is tried both by calling Drag directly and by feeding mouse input, which has to go
 * through the fixture's Frame so that it lands in the right input frame. The screen toggle is
 * followed through both directions, and through leaving the panel halfway.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiKit.h"
#include "game/menu/GunViewer.h"

namespace game {
namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

// A NaN or infinite component makes the length non-finite and fails the first test. The tolerance
// of 1e-4 leaves room for rounding over many multiplications, but not for a rotation that drifts.
bool IsUnitRotation(const engine::Quaternion& q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return std::isfinite(length) && std::abs(length - 1.0f) < 1e-4f;
}

// A gun panel reduced to what the viewer needs: a model area on a panel, the panel's group and the top bar.
class GunViewerTest : public ::testing::Test {
protected:
    // The viewer is handed the panel's group but never the top bar, so the tests that expect the
    // bar to fade rely on the viewer finding it in the scene. The bar hangs on the canvas beside
    // the panel, which matters when the panel is hidden.
    void SetUp() override {
        engine::EventSystem::Ensure();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        ui::AddCanvas(*canvas, 0);
        panel_ = ui::AddStretched(*canvas, "GunSelection");
        area_ = ui::AddPlaced(*panel_, "GunStage", {0.5f, 0.5f}, {0.0f, 60.0f}, {900.0f, 380.0f});
        viewer_ = BuildGunViewer(*area_);
        viewer_->weaponsUIView = panel_->AddComponent<engine::CanvasGroup>();
        bar_ = ui::AddNode(*canvas, "TopIconBar")->AddComponent<engine::CanvasGroup>();
        viewer_->ShowGun(static_cast<int>(GunNames::Pistol));
        harness_.Frame();
        // Later tests compare the model with this pose after a reset, so it must be read before
        // anything has turned the gun.
        start_ = viewer_->AllWeapons->GetTransform().LocalRotation();
    }
    template <class Feed>
    void Frame(const Feed& feed) {
        // The feed belongs between opening the input frame and stepping the scene: fed earlier it
        // would count towards the previous frame, and fed later the step would not see it.
        Input::BeginFrame();
        feed();
        harness_.Frame();
    }
    Vector2 AreaCentre() const { return engine::RectTransform::Of(*area_).PixelRect().Center(); }
    const engine::Quaternion& Rotation() const { return viewer_->AllWeapons->GetTransform().LocalRotation(); }

    testsupport::SceneHarness harness_;
    engine::GameObject* panel_ = nullptr;
    engine::GameObject* area_ = nullptr;
    engine::CanvasGroup* bar_ = nullptr;
    GunViewer* viewer_ = nullptr;
    engine::Quaternion start_;
};

TEST_F(GunViewerTest, SpinsAndDragsThroughManyFullTurnsWithoutLosingTheModel) {
    viewer_->speed = 400.0f;
    viewer_->Direction = {0.3f, 1.0f, 0.0f};
    // About eleven turns, through every half-turn where a rotation divided by its w would blow up.
    for (int frame = 0; frame < 600; ++frame) {
        harness_.Frame();
        ASSERT_TRUE(IsUnitRotation(Rotation())) << frame;
        // The angles are kept wrapped to half a turn either way. Without wrapping they would grow
        // with every turn and lose precision.
        ASSERT_LE(std::abs(viewer_->Angles().y), 180.0f) << frame;
        ASSERT_LE(std::abs(viewer_->Angles().x), 180.0f) << frame;
    }
    for (int step = 0; step < 20; ++step) {
        viewer_->Drag({100.0f, -70.0f});
        ASSERT_TRUE(IsUnitRotation(Rotation())) << step;
    }
    // Twenty drags of 200 degrees are eleven full turns and 40 degrees: where the angles say, not somewhere else.
    viewer_->ResetRotation();
    for (int step = 0; step < 20; ++step) {
        viewer_->Drag({100.0f, 0.0f});
    }
    // The angle is allowed a small error, as it is the remainder of 4000 degrees after 11 turns of
    // 360.
    EXPECT_NEAR(viewer_->Angles().y, 40.0f, 1e-2f);
    // The turn stands to the left of the starting pose, so it is applied after that pose and about
    // fixed axes, not about the axes of the tilted model.
    EXPECT_EQ(Rotation(), engine::Quaternion::Euler({0.0f, 40.0f, 0.0f}) * start_);
}

TEST_F(GunViewerTest, ADragStopsTheTurnAndTurnsTheModelByItAndLettingGoResumesTheTurn) {
    // A pixel of drag is two degrees. Sideways movement gives yaw with its own sign, upward
    // movement gives pitch with the opposite one: a drag of (-5, 10) yields a pitch of -20 and a
    // yaw of -10.
    const struct {
        Vector3 direction;
        Vector2 drag;
        Vector2 turned;  // pitch, yaw in degrees
    } cases[] = {
        {{0.0f, 1.0f, 0.0f}, {10.0f, 0.0f}, {0.0f, 20.0f}},
        // Without an x in the spinner's direction vertical drags do not tip the model.
        {{0.0f, 1.0f, 0.0f}, {0.0f, 10.0f}, {0.0f, 0.0f}},
        {{1.0f, 1.0f, 0.0f}, {-5.0f, 10.0f}, {-20.0f, -10.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.drag.x << "," << c.drag.y);
        viewer_->Direction = c.direction;
        const Vector2 at = AreaCentre();
        // Each input is followed by an empty frame, so the press or move has been passed on before
        // the result is read.
        Frame([&] { Input::FeedMouseButton(0, true, at); });
        Frame([] {});
        EXPECT_FALSE(viewer_->spinnerEnabled);
        // The spinner has been turning the model between cases, so the drag is measured from the
        // angles at the moment of the press.
        const Vector2 before = viewer_->Angles();
        Frame([&] { Input::FeedMouseMove(at + c.drag); });
        Frame([] {});
        EXPECT_NEAR(viewer_->Angles().x - before.x, c.turned.x, 1e-3f);
        EXPECT_NEAR(viewer_->Angles().y - before.y, c.turned.y, 1e-3f);
        // Held still, the model stays where the finger left it.
        harness_.Frames(10);
        EXPECT_NEAR(viewer_->Angles().y - before.y, c.turned.y, 1e-3f);

        Frame([&] { Input::FeedMouseButton(0, false, at + c.drag); });
        Frame([] {});
        EXPECT_TRUE(viewer_->spinnerEnabled);
        const float held = viewer_->Angles().y;
        harness_.Frames(30);
        // The yaw growing again shows that the turn really resumed, which the flag alone would
        // not.
        EXPECT_GT(viewer_->Angles().y, held);
    }
}

TEST_F(GunViewerTest, AnotherGunShowsAloneAndStartsFromTheStartingPose) {
    viewer_->Drag({40.0f, 25.0f});
    ASSERT_NE(Rotation(), start_);
    viewer_->ShowGun(static_cast<int>(GunNames::Sniper));
    EXPECT_EQ(Rotation(), start_);
    EXPECT_EQ(viewer_->Angles().x, 0.0f);
    EXPECT_EQ(viewer_->Angles().y, 0.0f);
    ASSERT_NE(viewer_->ShownModel(), nullptr);
    int active = 0;
    // Counting the active children catches the old model staying on beside the new one, which
    // asking for the shown model would miss.
    for (int i = 0; i < viewer_->AllWeapons->ChildCount(); ++i) {
        active += viewer_->AllWeapons->GetChild(i)->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(viewer_->ShownModel()->ActiveSelf());
    EXPECT_EQ(viewer_->ShownModel()->Name(), "Sniper");
    // A drag after the reset goes on from the starting pose, not from where the last one ended.
    viewer_->Drag({10.0f, 0.0f});
    EXPECT_EQ(Rotation(), engine::Quaternion::Euler({0.0f, 20.0f, 0.0f}) * start_);

    // Numbers outside the list fall back to the Pistol instead of leaving no gun: one below the
    // first, the first past the end and one far beyond.
    for (const int bad : {-1, GunViewer::kGunCount, 99}) {
        viewer_->ShowGun(bad);
        EXPECT_EQ(viewer_->ShownGun(), GunNames::Pistol) << bad;
    }
}

TEST_F(GunViewerTest, TheToggleGivesTheGunTheScreenWhileTheInterfaceFadesAndBringsBothBack) {
    const engine::Rect inset = viewer_->gunCamera->ViewportRect();
    const engine::Rect area = engine::RectTransform::Of(*area_).PixelRect();
    const Vector2 screen = engine::Canvas::ScreenSize();
    // The camera's rectangle is in fractions of the screen, while the area is in pixels, hence the
    // division by the screen size.
    EXPECT_NEAR(inset.x, area.x / screen.x, 1e-4f);
    EXPECT_NEAR(inset.width, area.width / screen.x, 1e-4f);
    EXPECT_NEAR(inset.height, area.height / screen.y, 1e-4f);

    viewer_->weaponsUIViewToggle();
    EXPECT_EQ(viewer_->gunCamera->ViewportRect(), (engine::Rect{0.0f, 0.0f, 1.0f, 1.0f}));
    // Halfway through, the alpha must lie strictly between its ends, while touch is already off.
    // Waiting for the fade to finish would let a press reach a vanishing button.
    harness_.RunFor(GunViewer::kFadeSeconds / 2.0);
    for (const engine::CanvasGroup* group : {viewer_->weaponsUIView, bar_}) {
        EXPECT_GT(group->Alpha(), 0.0f);
        EXPECT_LT(group->Alpha(), 1.0f);
        EXPECT_FALSE(group->Interactable());
        EXPECT_FALSE(group->BlocksRaycasts());
    }
    // With the half already run this makes one and a half fades, safely past the end, so the alpha
    // can be compared exactly.
    harness_.RunFor(GunViewer::kFadeSeconds);
    EXPECT_EQ(viewer_->weaponsUIView->Alpha(), 0.0f);
    EXPECT_EQ(bar_->Alpha(), 0.0f);
    // The interface is closed to touch, but the gun on the whole screen still follows a drag.
    const Vector2 at = AreaCentre();
    Frame([&] { Input::FeedMouseButton(0, true, at); });
    Frame([] {});
    const float yaw = viewer_->Angles().y;
    Frame([&] { Input::FeedMouseMove(at + Vector2{10.0f, 0.0f}); });
    Frame([] {});
    EXPECT_NEAR(viewer_->Angles().y - yaw, 20.0f, 1e-3f);
    Frame([&] { Input::FeedMouseButton(0, false, at); });

    viewer_->weaponsUIViewToggle();
    // The camera returns to its inset at once, whereas the interface needs the fade time to come
    // back.
    EXPECT_EQ(viewer_->gunCamera->ViewportRect(), inset);
    harness_.RunFor(GunViewer::kFadeSeconds * 1.5);
    for (const engine::CanvasGroup* group : {viewer_->weaponsUIView, bar_}) {
        EXPECT_EQ(group->Alpha(), 1.0f);
        EXPECT_TRUE(group->Interactable());
        EXPECT_TRUE(group->BlocksRaycasts());
    }
}

TEST_F(GunViewerTest, LeavingThePanelWithTheGunOnTheWholeScreenBringsTheTopBarBackAndHidesTheGun) {
    viewer_->weaponsUIViewToggle();
    harness_.RunFor(GunViewer::kFadeSeconds * 1.5);
    ASSERT_EQ(bar_->Alpha(), 0.0f);
    panel_->SetActive(false);
    harness_.Frame();
    // The bar is not a child of the panel, so hiding the panel would leave it invisible for the
    // rest of the menu. The viewer has to restore it, and does so within a frame, without a fade.
    EXPECT_EQ(bar_->Alpha(), 1.0f);
    EXPECT_TRUE(bar_->Interactable());
    EXPECT_FALSE(viewer_->gunCamera->IsActiveAndEnabled());

    panel_->SetActive(true);
    harness_.Frame();
    EXPECT_TRUE(viewer_->gunCamera->IsActiveAndEnabled());
    // The panel was left in the whole-screen state, yet coming back starts with the interface on.
    EXPECT_EQ(viewer_->weaponsUIToggle, 1);
}

}  // namespace
}  // namespace game
