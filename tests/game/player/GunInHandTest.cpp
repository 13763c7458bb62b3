/*
 * Checks how the gun in the player's hand moves, and what the cameras show, when it is scoped,
 * reloaded or fired. Each test starts with Hold, which loads the shipped data, stores the gun as
 * owned and selected, builds the player and records the gun model's local pose. The test then acts
 * on gun_, lets the harness run for a stretch of game time and measures the model against that
 * pose through FromRest. Hold has to come first, because the pointers it fills are null until
 * then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataProblems.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "game/art/GunModels.h"
#include "game/catalogue/GameData.h"
#include "game/core/PreferenceKeys.h"
#include "game/input/LookControl.h"
#include "game/level/LevelManager.h"
#include "game/panels/ScopeOverlay.h"
#include "game/player/PlayerController.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/shooting/GunMechanics.h"

namespace game {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// Back at rest within float rounding: the angle from a unit quaternion's dot product is coarse near zero.
constexpr float kAtRest = 2e-3f;

// How many times a field of view magnifies the one the level starts with.
float ZoomOf(float fieldOfView, float unscoped) {
    // The size of things in a picture goes with the tangent of half the angle, not with the angle
    // itself. From 60 degrees, a fourfold zoom needs tan(30) / 4 = 0.144, which is a field of view
    // of about 16.4 degrees and not 15.
    return std::tan(unscoped * 0.5f * kDegrees) / std::tan(fieldOfView * 0.5f * kDegrees);
}

// How far the gun has moved from a pose: metres plus radians turned, so either kind of motion shows.
float Distance(const engine::Transform& now, const engine::Vector3& position, const engine::Quaternion& rotation) {
    const engine::Quaternion& r = now.LocalRotation();
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; otherwise an unmoved gun could read as a full turn away.
    const float dot = std::abs(r.x * rotation.x + r.y * rotation.y + r.z * rotation.z + r.w * rotation.w);
    // Rounding can push the dot product just above 1, where acos gives NaN, hence the cap. A
    // result of 0.05 can mean 5 centimetres of travel, about 2.9 degrees of turn, or a mix of
    // both.
    return (now.LocalPosition() - position).Length() + 2.0f * std::acos(std::min(dot, 1.0f));
}

// The level's player with the shipped guns, holding `gun`.
class GunInHandTest : public ::testing::Test {
protected:
    void Hold(GunNames gun) {
        engine::DataProblems problems;
        GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
        const int number = static_cast<int>(gun);
        // The ownership key must hold the gun's own number. Both entries are written before
        // BuildPlayer, as they decide which gun the new player draws.
        engine::Preferences::Get().SetInt(PreferenceKeys::GunOwnershipKey(number), number);
        engine::Preferences::Get().SetInt(PreferenceKeys::pk_GunNo, number);
        LevelManager::BulletsCount = 100;
        engine::GameObject* level = engine::GameObject::Create("Level");
        player_ = BuildPlayer(level);
        overlay_ = level->GetComponentInChildren<ScopeOverlay>();
        ASSERT_NE(overlay_, nullptr);
        harness_.Frame();
        harness_.Frame();
        gun_ = player_->CurrentGun();
        ASSERT_NE(gun_, nullptr);
        ASSERT_EQ(gun_->gun, gun);
        model_ = &gun_->GetTransform();
        // This pose is the zero point for FromRest, so it must be read before the test scopes,
        // reloads or fires.
        restPosition_ = model_->LocalPosition();
        restRotation_ = model_->LocalRotation();
    }
    float FromRest() const { return Distance(*model_, restPosition_, restRotation_); }

    testsupport::SceneHarness harness_;
    PlayerController* player_ = nullptr;
    ScopeOverlay* overlay_ = nullptr;
    GunMechanics* gun_ = nullptr;
    const engine::Transform* model_ = nullptr;
    engine::Vector3 restPosition_;
    engine::Quaternion restRotation_;
};

struct ScopeCase {
    GunNames gun;
    // A floor that does not come from the loaded data. Without it, a gun whose data said a zoom of
    // 1 would still pass the comparison with gun_->zoom.
    float leastZoom;
};

class ScopeTest : public GunInHandTest, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(ScopeTest, ZoomsByTheGunsDataInAQuarterSecondAndComesBackExactly) {
    Hold(GetParam().gun);
    LookControl& look = *player_->lookControl;
    // The two axes get different values, so a scope that mixed them up or restored one from the
    // other would show.
    look.XSensitivity = 0.13f;
    look.YSensitivity = 0.07f;
    const float unscoped = player_->mainCam->FieldOfView();
    const bool hasScope = GunModel(GetParam().gun).hasScope;

    gun_->Scope();
    // Slightly longer than the quarter second the zoom may take, so a slower one is still under
    // way here and fails the checks.
    harness_.RunFor(0.3);
    const float zoom = ZoomOf(player_->mainCam->FieldOfView(), unscoped);
    EXPECT_GE(zoom, GetParam().leastZoom);
    EXPECT_NEAR(zoom, gun_->zoom, 0.01f);
    EXPECT_FLOAT_EQ(player_->SkyboxCam->FieldOfView(), player_->mainCam->FieldOfView());
    // A drag turns the magnified view as far across the screen as it turned the plain one.
    EXPECT_FLOAT_EQ(look.XSensitivity, 0.13f / gun_->zoom);
    EXPECT_FLOAT_EQ(look.YSensitivity, 0.07f / gun_->zoom);
    // A scope is looked through, with the gun camera off; any other gun is raised to the eye.
    EXPECT_EQ(ScopeOverlay::LookingThroughScope(), hasScope);
    EXPECT_EQ(overlay_->view->ActiveInHierarchy(), hasScope);
    EXPECT_EQ(player_->GunCamera->Enabled(), !hasScope);
    EXPECT_GT(FromRest(), 0.05f);

    gun_->Scope();
    harness_.RunFor(0.3);
    EXPECT_FLOAT_EQ(player_->mainCam->FieldOfView(), unscoped);
    // Compared exactly, unlike the scoped values: dividing by the zoom and multiplying back could
    // leave a rounding error that grows with each use of the scope.
    EXPECT_EQ(look.XSensitivity, 0.13f);
    EXPECT_EQ(look.YSensitivity, 0.07f);
    EXPECT_FALSE(ScopeOverlay::LookingThroughScope());
    EXPECT_FALSE(overlay_->view->ActiveInHierarchy());
    EXPECT_TRUE(player_->GunCamera->Enabled());
    EXPECT_LT(FromRest(), kAtRest);
}

INSTANTIATE_TEST_SUITE_P(Guns, ScopeTest,
                         ::testing::Values(ScopeCase{GunNames::Sniper, 4.0f}, ScopeCase{GunNames::Pistol, 1.1f},
                                           ScopeCase{GunNames::Carbine, 1.5f}),
                         [](const auto& info) { return ToString(info.param.gun); });

TEST_F(GunInHandTest, AReloadVisiblyMovesTheGunUntilItEndsAndLeavesItAtRest) {
    Hold(GunNames::Pistol);
    gun_->Reload();
    harness_.RunFor(GunMechanics::kReloadLead + 0.2);
    ASSERT_TRUE(gun_->IsReloading());
    const engine::Vector3 early = model_->LocalPosition();
    const engine::Quaternion earlyTurn = model_->LocalRotation();
    EXPECT_GT(FromRest(), 0.05f);
    // A second sample during the same reload shows that the gun keeps moving and is not just held
    // in one displaced pose.
    harness_.RunFor(0.3);
    ASSERT_TRUE(gun_->IsReloading());
    EXPECT_GT(Distance(*model_, early, earlyTurn), 0.005f);

    // This comes on top of the time already run, so the end of the reload is passed with some
    // margin.
    harness_.RunFor(gun_->ReloadTime);
    EXPECT_FALSE(gun_->IsReloading());
    EXPECT_LT(FromRest(), kAtRest);
}

TEST_F(GunInHandTest, AShotKicksTheGunBackAndItSettlesAgain) {
    Hold(GunNames::Revolver);
    gun_->Fire();
    // Makes sure a round really left the gun; otherwise a missing kick could be a shot that never
    // happened.
    ASSERT_EQ(gun_->roundsFiredPerClip, 1);
    harness_.RunFor(0.05);
    // Forward is positive z, so a kick towards the player lowers z, here by more than a
    // centimetre.
    EXPECT_LT(model_->LocalPosition().z, restPosition_.z - 0.01f);
    harness_.RunFor(0.5);
    EXPECT_LT(FromRest(), kAtRest);
}

}  // namespace
}  // namespace game
