/*
 * Follows the bullet camera through whole flights and times its steps in real time: armed by a
 * hit, switched on after half a second, arrived, and handed back 1.5 s later. Each case builds a
 * level and a player, arms the camera through TargetIsHit, then watches frame by frame. The steps
 * are recognised from the time scale and from the manager's isShowBulletHit flag. The cases differ
 * in map, distance and in what happens to the struck thing or the level on the way.
 */
#include <gtest/gtest.h>

#include <optional>

#include "LevelTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerController.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/shooting/GunMechanics.h"

namespace game {
namespace {

using testing::LevelScene;

// When each step of one flight happened, in real time since the arming hit.
struct Flight {
    // Each stays empty until its step is first seen, which also keeps later frames from
    // overwriting the time.
    std::optional<double> switchedOn;
    std::optional<double> arrived;
    std::optional<double> handedBack;
    // Game time from the arming hit to the hand-back, which shows how far the world moved on
    // meanwhile.
    double gameTimeTaken = 0.0;
};

TEST(BulletFollowCamera, HandsTheViewBackOneAndAHalfSecondsOfRealTimeAfterItArrivesWhateverTheTimeScale) {
    struct Case {
        const char* name;
        GameMap map;
        engine::Vector3 hit;
        // What happens to the flight as the world slows: nothing, the struck thing goes, or the level is won.
        enum { Flies, MarkerLost, LevelWon } then;
    };
    // Where the main camera must still stand when the flight is over.
    const engine::Vector3 eye{0.0f, 1.6f, 0.0f};
    for (const Case& c : {Case{"straight in on the range", GameMap::SR, {0.5f, 1.4f, 6.0f}, Case::Flies},
                          Case{"on an arc in the yard", GameMap::SY, {-1.0f, 1.2f, 12.0f}, Case::Flies},
                          // Arrives before the world slows, so the hand-back waits out a time scale of 1 and 0.001.
                          Case{"a hit under its nose", GameMap::SY, {0.0f, 1.6f, 0.2f}, Case::Flies},
                          Case{"the struck thing gone mid-flight", GameMap::SY, {0.0f, 1.0f, 9.0f}, Case::MarkerLost},
                          Case{"the level won mid-flight", GameMap::SR, {0.0f, 1.0f, 9.0f}, Case::LevelWon}}) {
        SCOPED_TRACE(c.name);
        LevelScene scene(GameMode::C, [](LevelControl& control, engine::GameObject&) {
            control.par_score = 1000;
            control.total_score = 2000;
        });
        TopCanvas::gameMap = c.map;
        PlayerController* player = BuildPlayer(engine::GameObject::Create("Level"));
        scene.manager->FPSController = player;
        LevelControl::listAllTargetsCount = 5;
        scene.manager->mytargetMain = 5;
        LevelManager::BulletsCount = 10;
        scene.Play();
        scene.harness.Frame();
        ASSERT_NE(player->CurrentGun(), nullptr);
        engine::GameObject* hole = engine::GameObject::Create("BulletHole");
        hole->GetTransform().SetPosition(c.hit);
        // The gun's reference marks the struck point for the flight; one case destroys this object
        // on the way, leaving the reference without a target.
        player->CurrentGun()->bulletHoleRef = engine::Ref<engine::GameObject>(hole);

        scene.manager->ShowSpiderCam = true;
        scene.manager->tempScore = 9;
        // This hit arms the flight. The assertion below stops the test at once if it did not,
        // since there would be nothing to time.
        scene.manager->TargetIsHit("TargetBody", true);
        ASSERT_TRUE(scene.manager->isShowBulletHit);
        const double armed = engine::Time::RealtimeSinceStartup();
        const double gameArmed = engine::Time::GameTime();
        Flight flight;
        // The limit of 8 s of real time ends the loop if the view never comes back; the missing
        // step then fails the assertion after it.
        while (!flight.handedBack && engine::Time::RealtimeSinceStartup() - armed < 8.0) {
            scene.harness.Frame();
            const double since = engine::Time::RealtimeSinceStartup() - armed;
            // The time scale dropping to almost nothing is the sign that the camera has taken
            // over. This block runs once a flight, so the marker is destroyed or the level won
            // only once.
            if (!flight.switchedOn && engine::Time::TimeScale() < 0.01f) {
                flight.switchedOn = since;
                EXPECT_TRUE(player->SpiderCamera->IsActiveAndEnabled());
                EXPECT_FALSE(player->mainCam->IsActiveAndEnabled());
                EXPECT_FALSE(player->CurrentGun()->CanFire()) << "the gun holds fire while the camera has the view";
                if (c.then == Case::MarkerLost) {
                    engine::Destroy(hole);
                } else if (c.then == Case::LevelWon) {
                    LevelControl::isLevelComplete = true;
                }
            }
            // Checked apart from the switch-on, because at 0.2 from the eye the camera arrives
            // before the world has slowed.
            if (!flight.arrived && !scene.manager->isShowBulletHit) {
                flight.arrived = since;
                // Only an undisturbed flight has to end at the struck point; the other two lose
                // their marker or their level before that.
                if (c.then == Case::Flies) {
                    EXPECT_LT(engine::Vector3::Distance(player->SpiderCamera->GetTransform().Position(), c.hit), 0.1f);
                }
            }
            // The time scale is also 1 before the camera switches on, so without the switchedOn
            // test the first frame would count as the hand-back.
            if (flight.switchedOn && !flight.handedBack && engine::Time::TimeScale() == 1.0f) {
                flight.handedBack = since;
                flight.gameTimeTaken = engine::Time::GameTime() - gameArmed;
            }
        }
        ASSERT_TRUE(flight.switchedOn && flight.arrived && flight.handedBack);
        // Steps are noticed only once a frame has finished, hence the margin of 0.03 s.
        EXPECT_NEAR(*flight.switchedOn, 0.5, 0.03);
        EXPECT_NEAR(*flight.handedBack - *flight.arrived, 1.5, 0.03);
        // The world ran only until the camera switched on.
        EXPECT_LT(flight.gameTimeTaken, *flight.switchedOn + 0.05);
        // The main camera has the view again and has not moved, while the follow camera is
        // switched off and back at the main camera's position. The gun may fire again.
        EXPECT_TRUE(player->mainCam->IsActiveAndEnabled());
        EXPECT_FALSE(player->SpiderCamera->Owner().ActiveSelf());
        EXPECT_EQ(player->SpiderCamera->GetTransform().Position(), player->mainCam->GetTransform().Position());
        EXPECT_EQ(player->mainCam->GetTransform().Position(), eye);
        EXPECT_FALSE(scene.manager->FollowCameraHasView());
        EXPECT_TRUE(player->CurrentGun()->CanFire());
    }
}

}  // namespace
}  // namespace game
