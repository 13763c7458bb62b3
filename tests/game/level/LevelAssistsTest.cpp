/*
 * Boots shipped levels and checks when the auto-shoot control and the two hints appear, how a use
 * is spent, and how a rewarded video stands in when no use is left. ShippedLevelScene carries each
 * case: the save is written first, then the level boots and runs one frame, and from then on
 * manager can be used. Play and TapAutoShoot each step a frame, so the level has reacted before
 * the checks read it. Results come from the manager's fields and from the stored preferences,
 * which are compared separately.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../ShippedLevel.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/level/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/TargetBehaviorDerivedBottle.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;

// Gives null when the level has no control. TapAutoShoot dereferences the result unchecked, so it
// needs a level that has one.
engine::Toggle* AutoShootSwitch(const LevelManager& manager) {
    return manager.AutoShootControl != nullptr ? manager.AutoShootControl->GetComponent<engine::Toggle>() : nullptr;
}

// A missing object counts as hidden, so one expression covers both a level without the object and
// a level that has switched it off.
bool Shown(const engine::GameObject* object) { return object != nullptr && object->ActiveSelf(); }

// A shipped level on its first frame, with the save set up by `prepare` beforehand.
class ShippedLevelScene {
public:
    // The harness member is already constructed when this body runs, so `prepare` writes to the
    // preferences in use at that point, before the level starts and reads them.
    ShippedLevelScene(GameMode mode, int level, const std::function<void(engine::PreferenceStore&)>& prepare = {}) {
        if (prepare) {
            prepare(engine::Preferences::Get());
        }
        testing::BootShippedLevel(harness, mode, level);
        harness.Frame();
        // Looked up after the first frame and possibly null, which is why the first test asserts
        // it before use.
        manager = InstanceOf<LevelManager>();
    }

    // Levels open behind their instructions, and "before play" is a state of its own in the last
    // test. Tests that need a running level call this first.
    void Play() {
        manager->CloseInstructions();
        harness.Frame();
    }

    // A tap on the auto-shoot control, refused as a finger's would be while it is locked.
    void TapAutoShoot() {
        engine::PointerEventData tap;
        // Goes through the switch's click handler and not through AutoShootToggleBtn, so the
        // switch's own lock takes part.
        AutoShootSwitch(*manager)->OnPointerClick(tap);
        harness.Frame();
    }

    // Reads the stored counter and not the label, so a label that falls out of step with the save
    // shows up as a failure.
    int UsesLeft() const { return engine::Preferences::Get().GetInt(pk::pk_AutoShootCounter); }

    // Declared before manager and so destroyed after it. The manager pointer is borrowed and is
    // not deleted here.
    testsupport::SceneHarness harness;
    LevelManager* manager = nullptr;
};

// In each row the first two flags are what the save already holds and the last three are what the
// first frame has to show.
TEST(LevelAssists, TheAutoShootControlAndTheHintsShowOnlyWhereTheyCanHelp) {
    struct Case {
        const char* name;
        GameMode mode;
        int level;
        bool autoShootHintSeen;
        bool weaponHintSeen;
        bool control;
        bool autoShootHint;
        bool weaponHint;
    };
    const Case cases[] = {
        // Level 1 teaches the basics: the control waits until its hint has had its turn on a later level.
        {"first level", GameMode::C, 1, false, false, false, false, false},
        {"first level after the hint", GameMode::C, 1, true, false, true, false, false},
        {"second level", GameMode::C, 2, false, false, true, true, false},
        {"second level after the hint", GameMode::C, 2, true, false, true, false, false},
        {"third level", GameMode::C, 3, false, false, true, true, true},
        {"third level after both hints", GameMode::C, 3, true, true, true, false, false},
        // Paper targets only: auto-shoot would have nothing to fire at.
        {"no bottles", GameMode::I, 1, true, false, false, false, false},
        {"match", GameMode::M, 1, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShippedLevelScene scene(c.mode, c.level, [&](engine::PreferenceStore& prefs) {
            // The same in each row, so differences between rows come from the mode, the level and
            // the two hint flags alone.
            prefs.SetInt(pk::pk_GunBought, 1);
            prefs.SetInt(pk::pk_AutoShootTutorialShown, c.autoShootHintSeen ? 1 : 0);
            prefs.SetInt(pk::pk_WeaponChangeTutorialShown, c.weaponHintSeen ? 1 : 0);
        });
        ASSERT_NE(scene.manager, nullptr);
        EXPECT_EQ(Shown(scene.manager->AutoShootControl), c.control);
        EXPECT_EQ(Shown(scene.manager->AutoShootTutorial), c.autoShootHint);
        EXPECT_EQ(Shown(scene.manager->weaponChangeTutorial), c.weaponHint);
        // A first level start gives the stored uses, and the control says how many are left.
        EXPECT_EQ(scene.UsesLeft(), 3);
        EXPECT_EQ(scene.manager->AutoShootCounterText->GetText(), "3");
    }
}

TEST(LevelAssists, OneSwitchOnSpendsOneUseForTheLevelAndTheGunFiresAtABottleByItself) {
    ShippedLevelScene scene(GameMode::C, 2);
    ASSERT_TRUE(Shown(scene.manager->AutoShootControl));
    scene.Play();
    // Turning the switch on takes one of the three starting uses, leaving 2, and also stores the
    // hint as seen.
    scene.TapAutoShoot();
    EXPECT_TRUE(scene.manager->isAutoShootOn);
    EXPECT_TRUE(AutoShootSwitch(*scene.manager)->IsOn());
    EXPECT_EQ(scene.UsesLeft(), 2);
    EXPECT_EQ(scene.manager->AutoShootCounterText->GetText(), "2");
    EXPECT_FALSE(Shown(scene.manager->AutoShootTutorial));
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_AutoShootTutorialShown), 1);

    // Locked on for the level: more taps and a repeated switch-on spend nothing.
    scene.TapAutoShoot();
    scene.TapAutoShoot();
    // This call bypasses the switch and its lock, so the manager itself has to ignore a second
    // switch-on.
    scene.manager->AutoShootToggleBtn(true);
    EXPECT_TRUE(scene.manager->isAutoShootOn);
    EXPECT_EQ(scene.UsesLeft(), 2);
    EXPECT_EQ(scene.manager->AutoShootCounterText->GetText(), "2");

    // A bottle brought under the crosshair breaks with no finger on the fire button.
    LevelControl* control = InstanceOf<LevelControl>();
    ASSERT_NE(control, nullptr);
    // Calling front() on an empty list is undefined, so the test stops here if the level has no
    // bottles.
    ASSERT_FALSE(control->listAllBottles.empty());
    engine::GameObject* bottle = control->listAllBottles.front().Get();
    const engine::Transform& eye = InstanceOf<PlayerController>()->mainCam->GetTransform();
    // Four units along the camera's view direction, then 0.15 down in world space.
    bottle->GetTransform().SetPosition(eye.Position() + eye.Forward() * 4.0f - engine::Vector3{0.0f, 0.15f, 0.0f});
    // Copied before time runs, because the count is static and changes with each shot. The check
    // below asks for fewer bullets and not for an exact number.
    const int bullets = LevelManager::BulletsCount;
    scene.harness.RunFor(0.5);
    EXPECT_LT(LevelManager::BulletsCount, bullets);
    // The list entry stays but tests false once its object is gone, so the raw `bottle` pointer is
    // not used after the wait.
    EXPECT_FALSE(control->listAllBottles.front()) << "the bottle broke";
}

TEST(LevelAssists, WithNoUseLeftTheSwitchOpensTheVideoOfferOverThePausedLevelAndAPaidVideoTurnsAutoShootOn) {
    ShippedLevelScene scene(GameMode::C, 2, [](engine::PreferenceStore& prefs) {
        // A stored zero differs from an absent counter: a fresh save is given 3 uses, while this
        // one stays at 0.
        prefs.SetInt(pk::pk_AutoShootCounter, 0);
        prefs.SetInt(pk::pk_AutoShootTutorialShown, 1);
    });
    EXPECT_EQ(scene.manager->AutoShootCounterText->GetText(), "0");
    scene.Play();
    scene.TapAutoShoot();
    EXPECT_TRUE(Shown(scene.manager->WatchRewardedVideoPanel));
    EXPECT_TRUE(scene.manager->IsPaused);
    EXPECT_FALSE(LevelControl::TimerStart);
    EXPECT_EQ(scene.manager->tempFailureMsgs.failureType, FailureType::AutoShoot);
    EXPECT_FALSE(scene.manager->isAutoShootOn);
    EXPECT_FALSE(AutoShootSwitch(*scene.manager)->IsOn()) << "the switch springs back while nothing is bought";
    EXPECT_EQ(scene.UsesLeft(), 0);

    // The back key takes the offer away first, leaving the level paused behind it.
    const auto pressBack = [&] {
        // Press and release each get their own input frame, so one call is a complete key stroke
        // and the next call counts as a new press.
        engine::Input::BeginFrame();
        engine::Input::FeedKey(engine::Key::Escape, true);
        scene.harness.Frame();
        engine::Input::BeginFrame();
        engine::Input::FeedKey(engine::Key::Escape, false);
        scene.harness.Frame();
    };
    pressBack();
    EXPECT_FALSE(Shown(scene.manager->WatchRewardedVideoPanel));
    EXPECT_TRUE(scene.manager->IsPaused);
    // With the offer gone, the same key now resumes the level, so leaving takes two strokes.
    pressBack();
    EXPECT_FALSE(scene.manager->IsPaused);

    // Declining cost nothing and gave nothing: the counter is still 0, so the tap brings the offer
    // back.
    scene.TapAutoShoot();
    ASSERT_TRUE(Shown(scene.manager->WatchRewardedVideoPanel));
    // Delivers the reward directly, without an advertisement service. It resumes the level, turns
    // auto-shoot on and refills the counter to 3, with no use taken off for this switch-on.
    scene.manager->ExtraVideoReward(RewardedVideo::AutoShootPowerUp);
    EXPECT_FALSE(scene.manager->IsPaused);
    EXPECT_TRUE(scene.manager->isAutoShootOn);
    EXPECT_TRUE(AutoShootSwitch(*scene.manager)->IsOn());
    EXPECT_EQ(scene.UsesLeft(), 3);
    EXPECT_EQ(scene.manager->AutoShootCounterText->GetText(), "3");
    scene.TapAutoShoot();
    EXPECT_EQ(scene.UsesLeft(), 3) << "the video's switch-on is paid for";
}

TEST(LevelAssists, NoUseIsSpentWhenNothingCouldFire) {
    struct Case {
        const char* name;
        std::function<void(ShippedLevelScene&)> setUp;
    };
    const Case cases[] = {
        {"before play", [](ShippedLevelScene&) {}},
        {"paused",
         [](ShippedLevelScene& s) {
             s.Play();
             s.manager->Pause(false);
         }},
        {"no bullet left",
         [](ShippedLevelScene& s) {
             s.Play();
             // No frame runs between this and the switch-on, so the refusal is tested before the
             // level can react to the empty gun.
             LevelManager::BulletsCount = 0;
         }},
        {"every bottle broken",
         [](ShippedLevelScene& s) {
             s.Play();
             for (const auto& bottle : InstanceOf<LevelControl>()->listAllBottles) {
                 // Just the flag is set and the bottles stay in the list, so a check for an empty
                 // list would not notice that no target is left.
                 bottle->GetComponent<TargetBehaviorDerivedBottle>()->isDead = true;
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShippedLevelScene scene(GameMode::C, 2);
        c.setUp(scene);
        // Called directly so that the manager's own refusal is tested. The switch has to end up
        // off and the counter at 3, and no video is offered because uses remain.
        scene.manager->AutoShootToggleBtn(true);
        EXPECT_FALSE(scene.manager->isAutoShootOn);
        EXPECT_EQ(scene.UsesLeft(), 3);
        EXPECT_EQ(scene.manager->AutoShootCounterText->GetText(), "3");
        EXPECT_FALSE(AutoShootSwitch(*scene.manager)->IsOn());
        EXPECT_FALSE(Shown(scene.manager->WatchRewardedVideoPanel));
    }
}

}  // namespace
}  // namespace game
