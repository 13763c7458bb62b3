/*
 * Tests the moving props of a level, first one by one and then in shipped levels. The launcher,
 * the float, the circling rider and the bomb each get a small scene in which one physics step or a
 * known stretch of time gives a result that can be worked out by hand. The last test boots two
 * real levels and watches the bottles riding on the props through the camera. Many checks depend
 * on when a value is read, before or after a frame, so the order of frames and assignments
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "../ShippedLevel.h"
#include "SceneHarness.h"
#include "ShootingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/InstanceOf.h"
#include "game/level/LevelManager.h"
#include "game/shooting/Floater.h"
#include "game/shooting/GunShip.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/LevelProps.h"
#include "game/shooting/TargetBehaviorDerivedBottle.h"
#include "game/shooting/TargetFactory.h"
#include "game/shooting/cameraRotation.h"

namespace game {
namespace {

// The length of one physics step in seconds, which turns a change of speed into a force or an
// acceleration and back.
constexpr float kStep = 1.0f / 60.0f;

// Looks only at root objects, so bombs created under a level object are not found. The pointers
// own nothing and hold only while the bombs exist.
std::vector<engine::GameObject*> Bombs() {
    std::vector<engine::GameObject*> bombs;
    for (const auto& root : engine::Runtime::Current()->Roots()) {
        if (root->Name() == "Bomb" && !root->IsDestroying()) {
            bombs.push_back(root.get());
        }
    }
    return bombs;
}

// A launcher at the origin whose barrel leans `pitch` degrees from straight up; its bombs fall far below the
// floor, so none bursts while a test counts them.
GunShip* Launcher(float pitch) {
    engine::GameObject* launcher = engine::GameObject::Create("Launcher");
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", launcher);
    muzzle->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    muzzle->GetTransform().SetLocalRotation(engine::Quaternion::Euler({pitch, 0.0f, 0.0f}));
    auto* ship = launcher->AddComponent<GunShip>();
    // The template and the muzzle are set right after the component is added, before a frame runs
    // and the launcher can fire.
    ship->bombPrefab = BombTemplate(-1000.0f);
    ship->MuzzelPoint = muzzle;
    return ship;
}

TEST(GunShip, FiresAMomentAfterWakingThenOnceASecondAndStopsWhileDisabled) {
    testsupport::SceneHarness harness;
    GunShip* ship = Launcher(30.0f);
    struct Check {
        double at;
        std::size_t bombs;
    };
    double now = 0.0;
    // Takes a time counted from the start of the test and runs the difference, so calls must go
    // forward in time.
    const auto runTo = [&](double at) {
        harness.RunFor(at - now);
        now = at;
    };
    // Shots are due at 0.3, 1.3, 2.3 and 3.3 seconds. The checks stand 0.05 on either side of a
    // shot, so one that comes clearly early or late changes a count; by 3.35 there are four.
    for (const Check check : {Check{0.25, 0}, Check{0.35, 1}, Check{1.25, 1}, Check{1.35, 2}, Check{3.35, 4}}) {
        runTo(check.at);
        EXPECT_EQ(Bombs().size(), check.bombs) << "at " << check.at << " s";
    }
    ship->Owner().SetActive(false);
    runTo(6.0);
    EXPECT_EQ(Bombs().size(), 4u) << "a launcher switched off fires nothing";
    // Switched on again at 6.0, the launcher must fire at about 6.3: four bombs still at 6.25,
    // five at 6.35.
    ship->Owner().SetActive(true);
    runTo(6.25);
    EXPECT_EQ(Bombs().size(), 4u);
    runTo(6.35);
    EXPECT_EQ(Bombs().size(), 5u) << "woken again, it waits its first moment again";
}

TEST(GunShip, EachBombLeavesAlongTheMuzzleWithAWholeForceOf500To999) {
    testsupport::SceneHarness harness;
    GunShip* ship = Launcher(35.0f);
    harness.Frame();
    const engine::Vector3 up = ship->MuzzelPoint->GetTransform().Up();
    float slowest = 1e9f;
    float fastest = 0.0f;
    for (int shot = 0; shot < 200; ++shot) {
        // Fired directly with no frames in between, so no timed shot joins in and gravity has not
        // yet changed the velocity read below.
        ship->Fire();
        ASSERT_EQ(Bombs().size(), static_cast<std::size_t>(shot + 1));
        // The newest root stands last, so this is the bomb just fired.
        const engine::GameObject* bomb = Bombs().back();
        const engine::Vector3 velocity = bomb->GetComponent<engine::Rigidbody>()->Velocity();
        const float speed = velocity.Length();
        // A dot product of 0.9999 between unit vectors allows an angle of about 0.8 degrees.
        EXPECT_GT(engine::Vector3::Dot(velocity / speed, up), 0.9999f);
        // A force held for one physics step on a bomb of mass 1.
        const float force = speed / kStep;
        EXPECT_NEAR(force, std::round(force), 0.05f);
        slowest = std::min(slowest, force);
        fastest = std::max(fastest, force);
    }
    EXPECT_GE(slowest, 499.95f);
    EXPECT_LE(fastest, 999.05f);
    // With even draws, the chance that 200 of them all miss the lowest 50 of 500 values is 0.9 to
    // the power 200, less than one in a billion.
    EXPECT_LT(slowest, 550.0f) << "the draws cover the range";
    EXPECT_GT(fastest, 950.0f) << "the draws cover the range";
}

TEST(Floater, PushesUpHarderTheDeeperItLiesBrakedByItsRisingAndNothingAboveItsReach) {
    struct Case {
        const char* what;
        // Height over the water. Past floatHeight the push stops at zero and does not pull down:
        // 0.6 would give 1 - 0.6 / 0.5 = -0.2, but 0 is expected.
        float height;
        // Upward speed. At 2.0 the damping takes 2.0 * 0.1 = 0.2 from the 1.5 of a body a quarter
        // under, leaving 1.3; sinking as fast adds the same amount.
        float rising;
        // The point whose depth counts, relative to the body. From -0.25, an offset of 0.3 lies at
        // 0.05 and gives 1 - 0.05 / 0.5 = 0.9.
        engine::Vector3 offset;
        // Degrees about the x axis. At 180 the point lies 0.3 below the body, at -0.55, which
        // gives 1 + 1.1 = 2.1.
        float upsideDown;
        // Share of gravity the push makes up: 1 - height / floatHeight - rising * bounceDamp.
        float share;
    };
    // The water at 0; floatHeight 0.5, bounceDamp 0.1.
    const Case cases[] = {
        {"a quarter under", -0.25f, 0.0f, {}, 0.0f, 1.5f},
        {"at the surface", 0.0f, 0.0f, {}, 0.0f, 1.0f},
        {"a little above", 0.25f, 0.0f, {}, 0.0f, 0.5f},
        {"out of reach above", 0.6f, 0.0f, {}, 0.0f, 0.0f},
        {"rising fast", -0.25f, 2.0f, {}, 0.0f, 1.3f},
        {"sinking fast", -0.25f, -2.0f, {}, 0.0f, 1.7f},
        {"pushed at a point above its centre", -0.25f, 0.0f, {0.0f, 0.3f, 0.0f}, 0.0f, 0.9f},
        {"the point turned with it", -0.25f, 0.0f, {0.0f, 0.3f, 0.0f}, 180.0f, 2.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::SceneHarness harness;
        engine::GameObject* object = engine::GameObject::Create("Boat");
        object->GetTransform().SetPosition({0.0f, c.height, 0.0f});
        object->GetTransform().SetRotation(engine::Quaternion::Euler({c.upsideDown, 0.0f, 0.0f}));
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Only the float moves it, so the change of speed over one step is its push alone.
        body->SetUseGravity(false);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        auto* floater = object->AddComponent<Floater>();
        floater->floatHeight = 0.5f;
        floater->bounceDamp = 0.1f;
        floater->buoyancyCentreOffset = c.offset;
        // The first frame runs at time zero and steps nothing.
        harness.Frame();
        // Set after the frame that steps nothing, so exactly one step lies between this speed and
        // the one read below.
        body->SetVelocity({0.0f, c.rising, 0.0f});
        harness.Frame();
        // For a quarter under at rest this is 9.81 * 1.5 / 60, about 0.245 units a second gained
        // in the step.
        EXPECT_NEAR(body->Velocity().y - c.rising, 9.81f * c.share * kStep, 1e-3f);
    }
}

TEST(Floater, ABoatOnTheLevelsWaterSettlesRidingTheSwell) {
    testsupport::SceneHarness harness;
    engine::GameObject* level = engine::GameObject::Create("Level");
    WaterPlan water;
    water.height = 0.2f;
    water.swell = 0.1f;
    water.period = 2.0f;
    BuildWater(water, level);
    PropPlan plan;
    plan.kind = PropKind::Boat;
    plan.position = {0.0f, 2.0f, 0.0f};
    plan.floater = FloaterPlan{0.4f, 0.3f, {0.0f, 0.1f, 0.0f}};
    const engine::GameObject* boat = BuildLevelProp(plan, water, level);
    // Dropped from above, it falls in, bobs and settles within a few seconds.
    harness.RunFor(6.0);
    float low = 1e9f;
    float high = -1e9f;
    // Four seconds cover two periods of the swell, so both the highest and the lowest ride are
    // seen.
    harness.RunUntil(
        [&] {
            low = std::min(low, boat->GetTransform().Position().y);
            high = std::max(high, boat->GetTransform().Position().y);
            return false;
        },
        4.0);
    EXPECT_GT(low, -0.3f) << "it neither sinks";
    EXPECT_LT(high, 0.6f) << "nor flies off";
    EXPECT_GT(high - low, 0.1f) << "it rides the swell up and down";
    EXPECT_GT(boat->GetTransform().Up().y, 0.99f) << "and stays upright";
}

TEST(CameraRotation, CirclesItsTargetAboutTheVerticalAtTenthsOfADegreeASecond) {
    for (const float speed : {3.0f, -6.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        testsupport::SceneHarness harness;
        // If this slow motion stayed on, the sixty frames below would cover only a thousandth of a
        // second and the rider would hardly move.
        engine::Time::SetTimeScale(0.001f);
        engine::GameObject* centre = engine::GameObject::Create("Centre");
        centre->GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
        engine::GameObject* rider = engine::GameObject::Create("Rider");
        rider->GetTransform().SetPosition({3.0f, 0.5f, 2.0f});
        auto* turn = rider->AddComponent<cameraRotation>();
        turn->target = centre;
        turn->speed = speed;
        harness.Frame();
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "it undoes slow motion on its first frame";
        // Taken after the first frame, so whatever that frame did is left out of the measured
        // second.
        const engine::Vector3 before = rider->GetTransform().Position();
        const engine::Quaternion facing = rider->GetTransform().Rotation();
        for (int frame = 0; frame < 60; ++frame) {
            harness.Frame();
        }
        // A second at speed × 10 degrees a second, the same turn as that many degrees about the vertical.
        const engine::Quaternion turned = engine::Quaternion::Euler({0.0f, speed * 10.0f, 0.0f});
        // Turns the offset from the centre and adds the centre back. A speed of 3 gives 30 degrees
        // and -6 gives 60 the other way, while the height stays as it was.
        const engine::Vector3 expected =
            engine::Vector3{1.0f, 0.0f, 2.0f} + turned * (before - engine::Vector3{1.0f, 0.0f, 2.0f});
        EXPECT_LT(engine::Vector3::Distance(rider->GetTransform().Position(), expected), 1e-3f);
        // The rider must turn with its path, keeping the same angle towards the centre. Comparing
        // directions avoids the two signs a quaternion can have for one rotation.
        EXPECT_LT(
            engine::Vector3::Distance(rider->GetTransform().Forward(), turned * (facing * engine::Vector3::Forward())),
            1e-3f);
    }
}

TEST(Bomb, OneThatLandsHarmsNothingAndOneShotInTheAirBlowsUpTheTargetsNearIt) {
    for (const bool shot : {false, true}) {
        SCOPED_TRACE(shot ? "shot in the air" : "left to land");
        testing::ScoredScene scene;
        TargetPlan bottle;
        bottle.kind = TargetKind::Bottle;
        // Stands 0.9 to the side of the line of fire, so the bullet itself cannot break it and
        // only the blast can.
        bottle.position = {0.9f, -0.2f, 6.0f};
        // Watched through a reference: a broken bottle is freed at the end of the frame it breaks in.
        const engine::Ref<engine::GameObject> target(BuildTarget(bottle, nullptr));
        // Falling onto the bottle, in the line of fire.
        engine::GameObject* bomb = BombTemplate(-0.3f).Instantiate(nullptr);
        bomb->GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
        bomb->GetComponent<engine::Rigidbody>()->SetVelocity({0.6f, 0.0f, 0.0f});
        scene.harness.Frame();
        if (shot) {
            // Puts the bomb back in the line of fire, whatever the frame before did to its
            // position.
            bomb->GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
            scene.Shoot();
        }
        scene.harness.RunFor(2.0);
        EXPECT_TRUE(Bombs().empty()) << "the bomb bursts either way";
        // The reference reads as empty once the bottle is freed, so it must be tested before use.
        // A bottle freed, being destroyed or without its component counts as broken.
        const auto* alive =
            !target || target->IsDestroying() ? nullptr : target->GetComponent<TargetBehaviorDerivedBottle>();
        EXPECT_EQ(alive == nullptr, shot);
        EXPECT_EQ(LevelManager::currentScoreCount.Get(), shot ? 10 : 0) << "only the player's shot scores";
    }
}

// Pixels on a 1280 x 720 window.
engine::Vector3 OnScreen(const engine::GameObject& object) {
    // The viewport point is a fraction of the window, so the middle, 0.5 and 0.5, becomes 640 and
    // 360. Depth is set to zero, which makes Distance measure movement on the screen alone.
    const engine::Vector3 point = engine::Camera::Main()->WorldToViewportPoint(object.GetTransform().Position());
    return {point.x * 1280.0f, point.y * 720.0f, 0.0f};
}

TEST(LevelProps, ShippedLevelsShowABoatBobbingATurningCarouselAndALauncherThatNeverScores) {
    struct Case {
        int level;
        const char* prop;
        // The least distance in pixels that at least one bottle must move from its starting place.
        float moves;
    };
    for (const Case c : {Case{9, "GunBoat", 6.0f}, Case{8, "Turntable", 10.0f}}) {
        SCOPED_TRACE(c.level);
        testsupport::SceneHarness harness;
        testing::BootShippedLevel(harness, GameMode::C, c.level);
        harness.Frame();
        InstanceOf<LevelManager>()->CloseInstructions();
        harness.Frame();
        const engine::GameObject* prop = harness.Find(c.prop);
        ASSERT_NE(prop, nullptr);
        // These pointers are used for the whole run, which works because no shot is fired and the
        // bottles stay unbroken.
        const std::vector<TargetBehaviorDerivedBottle*> riders =
            prop->GetComponentsInChildren<TargetBehaviorDerivedBottle>();
        ASSERT_FALSE(riders.empty()) << "the props carry bottles to shoot";
        // Noted before the run, to show at the end that neither the moving props nor the bombs
        // changed the number of targets.
        const int targets = LevelControl::listAllTargetsCount;
        std::vector<engine::Vector3> before;
        for (const auto* rider : riders) {
            // Stored in the order of the riders, so the same index later compares a bottle with
            // its own starting place.
            before.push_back(OnScreen(rider->Owner()));
        }
        float farthest = 0.0f;
        std::size_t bombsSeen = 0;
        harness.RunUntil(
            [&] {
                for (std::size_t i = 0; i < riders.size(); ++i) {
                    farthest = std::max(farthest, engine::Vector3::Distance(OnScreen(riders[i]->Owner()), before[i]));
                }
                // The launcher's bombs lie beside the prop under the same parent, so Bombs(),
                // which reads the roots, would miss them.
                std::size_t bombs = 0;
                for (int i = 0; i < prop->Parent()->ChildCount(); ++i) {
                    bombs += prop->Parent()->GetChild(i)->Name() == "Bomb" ? 1 : 0;
                }
                // Keeps the largest number present at one time, not the number fired, so more than
                // one means that two bombs existed together.
                bombsSeen = std::max(bombsSeen, bombs);
                return false;
            },
            5.0);
        EXPECT_GT(farthest, c.moves) << "the bottles it carries move on screen";
        // Only the level with the boat is checked for bombs.
        if (c.level == 9) {
            EXPECT_GT(bombsSeen, 1u) << "the boat's launcher keeps firing";
        }
        EXPECT_EQ(LevelManager::currentScoreCount.Get(), 0) << "nothing scores without a shot";
        EXPECT_EQ(LevelControl::listAllTargetsCount, targets);
    }
}

}  // namespace
}  // namespace game
