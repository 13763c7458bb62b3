/*
 * Fires a gun in small built scenes and reads the outcome from the health of what it struck, the
 * rounds fired and the level's bullet count. The first tests follow one shot: which materials it
 * passes, how far it reaches and which part of a bottle it names. The others cover time and state,
 * namely the firing rate, the magazine and its reload, the scope, and automatic fire. Timing tests
 * press Fire on each simulated frame and rely on the gun refusing the presses that come too early.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShootingFixture.h"
#include "engine/physics/Physics.h"
#include "game/catalogue/GameData.h"
#include "game/input/LookControl.h"
#include "game/player/PlayerController.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/PlayerRig.h"
#include "game/shooting/TargetFactory.h"

namespace game {
namespace {

using testing::ShootingScene;

// The component is used without a check, so pass only objects that are targets and still exist.
float HealthOf(engine::GameObject* object) { return object->GetComponent<TargetBehaviorBase>()->Health; }

struct ThirdSurface {
    const char* material;
    bool lets_through;
};

class GlassPassThrough : public ::testing::TestWithParam<ThirdSurface> {};

// The slabs stand in line at 3, 5, 7 and 9 units, and a hit takes 10 from a health of 100. The
// third is struck in each case; with Wood there the last keeps 100, with FrostedGlass it drops to
// 90.
TEST_P(GlassPassThrough, BulletGoesOnOnlyThroughGlass) {
    ShootingScene scene;
    engine::GameObject* pane1 = scene.Slab(3.0f, "Glass");
    // The suffix shows that a material need only contain the word Glass.
    engine::GameObject* pane2 = scene.Slab(5.0f, "TintedGlass (Instance)");
    engine::GameObject* third = scene.Slab(7.0f, GetParam().material);
    engine::GameObject* behind = scene.Slab(9.0f, "Wood");

    scene.Shoot();

    EXPECT_FLOAT_EQ(HealthOf(pane1), 90.0f);
    EXPECT_FLOAT_EQ(HealthOf(pane2), 90.0f);
    EXPECT_FLOAT_EQ(HealthOf(third), 90.0f);
    EXPECT_FLOAT_EQ(HealthOf(behind), GetParam().lets_through ? 90.0f : 100.0f);
}

// The lower-case entry pins the match as case-sensitive, and the empty one stands for a surface
// with no material.
INSTANTIATE_TEST_SUITE_P(Surfaces, GlassPassThrough,
                         ::testing::Values(ThirdSurface{"", false}, ThirdSurface{"Wood", false},
                                           ThirdSurface{"glass", false}, ThirdSurface{"FrostedGlass", true}),
                         [](const auto& info) {
                             const std::string name = info.param.material;
                             // A parameterised test needs a non-empty name, so the case without a
                             // material gets one here.
                             return name.empty() ? std::string("NoMaterial") : name;
                         });

TEST(GunMechanics, WallWithoutMaterialShieldsTargetsBehindIt) {
    ShootingScene scene;
    scene.Slab(4.0f, "", false);
    engine::GameObject* target = scene.Slab(8.0f, "Glass");
    scene.Shoot();
    EXPECT_FLOAT_EQ(HealthOf(target), 100.0f);
    // The bullet still spent itself on the wall.
    EXPECT_EQ(scene.gun->roundsFiredPerClip, 1);
}

TEST(GunMechanics, EveryShotSpendsOneBulletAndRefusedPressesSpendNone) {
    testing::ScoredScene scene;
    // Later checks compare with this starting value, so the test does not depend on how many
    // bullets the scene hands out.
    const int before = LevelManager::BulletsCount.Get();
    scene.Shoot();  // at nothing at all
    EXPECT_EQ(LevelManager::BulletsCount.Get(), before - 1);
    EXPECT_EQ(LevelManager::MultipleTargetHit.Get(), 0);

    // Raised only after the first shot. Neither press below comes ten seconds after it, so both
    // are refused and the count stays at one less than before.
    scene.gun->fireRate = 10.0f;
    scene.gun->Fire();
    scene.harness.Frame();
    scene.gun->Fire();
    EXPECT_EQ(LevelManager::BulletsCount.Get(), before - 1);
}

TEST(GunMechanics, AGunTakesItsHandlingFromItsDataAndAGunWithoutDataTheDefault) {
    testsupport::SceneHarness harness;
    GunSpecs sniper;
    sniper.Name = GunNames::Sniper;
    sniper.handling = {2.5f, 3.5f};
    // Only the sniper has an entry, so the HMG has to fall back on a default GunHandling.
    GameData::Current().gunSpecs = {sniper};
    for (const GunNames name : {GunNames::Sniper, GunNames::HMG}) {
        // Inactive until the gun is known, as a carried gun is built.
        engine::GameObject* holder = engine::GameObject::Create("Gun");
        holder->SetActive(false);
        auto* gun = holder->AddComponent<GunMechanics>();
        gun->gun = name;
        holder->SetActive(true);
        const GunHandling expected = name == GunNames::Sniper ? sniper.handling : GunHandling{};
        EXPECT_FLOAT_EQ(gun->fireRate, expected.fireRate) << ToString(name);
        EXPECT_FLOAT_EQ(gun->ReloadTime, expected.reloadTime) << ToString(name);
    }
}

TEST(GunMechanics, ShotEndsAtItsLength) {
    ShootingScene scene;
    // Placed five units past the reach, so the thickness of the slab cannot bring its face into
    // range.
    engine::GameObject* far = scene.Slab(GunMechanics::kShotLength + 5.0f, "Wood");
    scene.Shoot();
    EXPECT_FLOAT_EQ(HealthOf(far), 100.0f);
}

TEST(GunMechanics, PressesFasterThanFireRateDoNothing) {
    ShootingScene scene;
    // The huge health keeps the slab standing through all the shots.
    scene.Slab(5.0f, "Wood", true, 1e6f);
    scene.gun->fireRate = 0.5f;
    // Starting the timer at the full interval makes the gun ready for the very first press.
    scene.gun->timer = 0.5f;
    // Held fire: pressed on every frame for 1.2 s, it fires at the start, about 0.5 s and about 1 s.
    scene.harness.RunUntil(
        [&] {
            scene.gun->Fire();
            // Returning false keeps RunUntil going to its time limit, which turns it into a way to
            // act on each frame.
            return false;
        },
        1.2);
    EXPECT_EQ(scene.gun->roundsFiredPerClip, 3);
}

TEST(GunMechanics, SpentMagazineReloadsOnNextTickAndBlocksShotsUntilDone) {
    ShootingScene scene;
    scene.Slab(5.0f, "Wood", true, 1e6f);
    GunMechanics& gun = *scene.gun;
    gun.MagazineBullets = 6;
    // With no wait between shots, one press per frame empties the magazine in six frames.
    gun.fireRate = 0.0f;
    gun.ReloadTime = 1.0f;
    for (int shot = 0; shot < 6; ++shot) {
        gun.Fire();
        scene.harness.Frame();
    }
    EXPECT_TRUE(gun.IsReloading());
    EXPECT_FALSE(gun.CanFire());

    // 0.5 s lead plus the reload itself.
    scene.harness.RunUntil(
        [&] {
            gun.Fire();
            return false;
        },
        1.4);
    EXPECT_EQ(gun.roundsFiredPerClip, 0);
    EXPECT_TRUE(gun.IsReloading());

    scene.harness.RunFor(0.2);
    EXPECT_FALSE(gun.IsReloading());
    gun.Fire();
    EXPECT_EQ(gun.roundsFiredPerClip, 1);
}

TEST(GunMechanics, ScopeRestoresSensitivityAndKeepsWeaponChangeOffThroughReload) {
    ShootingScene scene;
    engine::GameObject* player = engine::GameObject::Create("Player");
    auto* look = player->AddComponent<LookControl>();
    PlayerRig rig;
    rig.lookControl = look;
    // The two axes get different values, so mixing them up on the way back would show.
    look->XSensitivity = 0.13f;
    look->YSensitivity = 0.07f;
    scene.harness.Frame();
    GunMechanics& gun = *scene.gun;
    gun.rig = &rig;
    gun.ReloadTime = 0.5f;

    gun.Scope();
    EXPECT_FLOAT_EQ(look->XSensitivity, 0.13f / gun.zoom);
    gun.Reload();
    gun.Scope();  // refused while reloading
    EXPECT_TRUE(GunMechanics::isScoped.Get());
    // Covers the 0.5 second lead and the 0.5 second reload with 0.2 to spare.
    scene.harness.RunFor(1.2);
    EXPECT_FALSE(gun.IsReloading());
    // The reload is over, but the scope is still on and by itself keeps weapon change off.
    EXPECT_FALSE(gun.WeaponChangeAllowed());

    gun.Scope();
    EXPECT_TRUE(gun.WeaponChangeAllowed());
    // Compared exactly: the old value must come back as it was, and multiplying the zoomed one by
    // the zoom again could be off by a rounding.
    EXPECT_EQ(look->XSensitivity, 0.13f);
    EXPECT_EQ(look->YSensitivity, 0.07f);
}

TEST(GunMechanics, AutoShootFiresOnlyAtBottlesAndOnlyWhilePlaying) {
    struct Case {
        TargetKind kind;
        bool playing;
        bool fires;
    };
    for (const Case& aim : {Case{TargetKind::Bottle, true, true}, Case{TargetKind::Bottle, false, false},
                            Case{TargetKind::PaperTarget, true, false}, Case{TargetKind::Hostage, true, false}}) {
        testing::ScoredScene scene;
        auto* control = engine::GameObject::Create("Level")->AddComponent<LevelControl>();
        TargetPlan plan;
        plan.kind = aim.kind;
        // Bottles stand on their base; the others are centred where they are put.
        plan.position = {0.0f, aim.kind == TargetKind::Bottle ? -0.1f : 0.0f, 4.0f};
        BuildTarget(plan, nullptr);
        scene.harness.Frame();
        control->isPlayingGame = aim.playing;
        scene.level->isAutoShootOn = true;
        // Nothing in this test calls Fire, so a round counted below can only come from automatic
        // fire.
        scene.harness.RunFor(0.5);
        // Asks whether it fired at all, because the number of rounds depends on the gun's rate.
        EXPECT_EQ(scene.gun->roundsFiredPerClip > 0, aim.fires) << TargetKindName(aim.kind) << " " << aim.playing;
    }
}

struct BottleAim {
    float bottleHeight;
    const char* tag;
};

class BottleHit : public ::testing::TestWithParam<BottleAim> {};

// The shot travels at height 0, so a base at -0.1 is struck 0.1 above its foot, on the body, and a
// base at -0.27 is struck 0.27 above it, on the neck.
TEST_P(BottleHit, ReportsTheStruckPartsTag) {
    ShootingScene scene;
    TargetPlan plan;
    plan.kind = TargetKind::Bottle;
    plan.position = {0.0f, GetParam().bottleHeight, 3.0f};
    engine::GameObject* bottle = BuildTarget(plan, nullptr);
    scene.harness.Frame();
    scene.Shoot();
    // Read straight after the shot, since running another frame could free the broken bottle.
    auto* target = bottle->GetComponent<TargetBehaviorBase>();
    EXPECT_TRUE(target->isDead);
    EXPECT_EQ(target->m_tag, GetParam().tag);
}

// The bottle stands on its base: lowered far enough, the line of fire crosses its neck.
INSTANTIATE_TEST_SUITE_P(Parts, BottleHit,
                         ::testing::Values(BottleAim{-0.1f, "BottleBody"}, BottleAim{-0.27f, "BottleNeck"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace game
