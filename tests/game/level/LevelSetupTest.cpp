/*
 * Checks how a level is set up from its saved state and catalogue, and how it then runs:
 * countdown, target order, bottle swaps, bullets, gun ownership and refusal to load. All tests but
 * the last build a LevelScene, whose fill callback shapes the LevelControl and whose prepare
 * callback writes preferences and catalogue entries before the LevelManager exists. Time moves
 * only when a test runs the harness, so each wait is part of what is being checked. Preferences,
 * the catalogue and several LevelManager and LevelControl counters are global, so a value written
 * after the scene is built does not affect its set-up unless a method reads it again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/EnumNames.h"
#include "game/core/GunNames.h"
#include "game/core/PreferenceKeys.h"
#include "game/shooting/TargetBehaviorDerivedBottle.h"
#include "game/shooting/TargetBehaviorDerivedTarget.h"
#include "game/shooting/TargetFactory.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using testing::LevelScene;

// Hidden at the start, so the target stands only once the level's sequencing raises it. A test
// that needs it up at once clears hideOnStart on the returned plan.
TargetPlan Paper(float x) {
    TargetPlan plan;
    plan.kind = TargetKind::PaperTarget;
    plan.position = {x, 1.7f, 10.0f};
    plan.hideOnStart = true;
    return plan;
}

// Clearing replaceDefaultBottle keeps the bottle out of the catalogue swap, so tests that use it
// do not depend on which bottle models are loaded.
TargetPlan FixedBottle(float x) {
    TargetPlan plan;
    plan.kind = TargetKind::Bottle;
    plan.position = {x, 1.0f, 8.0f};
    plan.replaceDefaultBottle = false;
    return plan;
}

// A dead target counts as down even if its animator still has "show" set, and a target without an
// animator counts as down rather than crashing the test.
bool Standing(const TargetBehaviorDerivedTarget& target) {
    return !target.isDead && target.BodyAnimator() != nullptr && target.BodyAnimator()->GetBool("show");
}

// The mixed levels below expect exactly their paper targets here, so bottles must not appear in
// listAllTargets. The raw pointers are taken once and used across waves, which relies on a shot
// target being stood up again rather than destroyed.
std::vector<TargetBehaviorDerivedTarget*> PaperTargets(const LevelControl& control) {
    std::vector<TargetBehaviorDerivedTarget*> found;
    for (const auto& object : control.listAllTargets) {
        found.push_back(object->GetComponent<TargetBehaviorDerivedTarget>());
    }
    return found;
}

TEST(LevelCountdown, ShowsMinutesAndSecondsAndRaisesTheAlarmOnce) {
    LevelScene scene(GameMode::R, [](LevelControl& control, engine::GameObject&) {
        control.par_score = 10;
        control.total_score = 20;
        control.timeRemaining = 65.0f;
    });
    // The scene's LevelManager sits on a bare object with no screen around it, so the test
    // supplies the text and the border that the countdown writes to.
    auto* timer = engine::GameObject::Create("Timer")->AddComponent<engine::Text>();
    auto* border = engine::GameObject::Create("Border");
    // The border starts hidden, so finding it active later can only come from the alarm.
    border->SetActive(false);
    scene.manager->TimerText = timer;
    scene.manager->TimeAlarmRedBorder = border;
    scene.harness.RunFor(2.0);
    EXPECT_EQ(scene.control->timeRemaining, 65.0f) << "the clock waits for play";
    scene.Play();
    // One second of play takes 65 down to 64, shown as 01:04. The two seconds run before Play must
    // not count, or this would read 01:02.
    scene.harness.RunFor(1.0);
    EXPECT_EQ(timer->GetText(), "01:04");

    // Moves the clock close to the alarm instead of playing most of a minute. It then reads 11
    // with no alarm and 10 with it, which pins the threshold between those two readings.
    scene.control->timeRemaining = 12.0f;
    scene.harness.RunFor(1.0);
    EXPECT_EQ(timer->GetText(), "00:11");
    EXPECT_FALSE(border->ActiveSelf());
    scene.harness.RunFor(1.0);
    EXPECT_EQ(timer->GetText(), "00:10");
    EXPECT_TRUE(border->ActiveSelf());
    EXPECT_TRUE(scene.control->showTimeAlert);
    EXPECT_FLOAT_EQ(timer->GetColor().a, 100.0f / 255.0f);

    // Ten more seconds from 00:10 use up the time. The clock must stop at zero, switch TimerStart
    // off and end the level with the time-up code.
    scene.harness.RunFor(10.0);
    EXPECT_EQ(timer->GetText(), "00:00");
    EXPECT_FALSE(LevelControl::TimerStart);
    EXPECT_EQ(scene.manager->FailureCode(), "TUp");
}

TEST(LevelCountdown, ClassicFloatingAndTheNoCountdownDayShowTheInfinityIcons) {
    struct Case {
        GameMode mode;
        bool noCountdownDay;
    };
    // A floating level counts bullets, not seconds, whatever time its file gives.
    for (const Case& c : {Case{GameMode::C, false}, Case{GameMode::F, false}, Case{GameMode::R, true}}) {
        SCOPED_TRACE(std::string(NameOf(c.mode)));
        // Every case gets a real 30 seconds, so a missing countdown must come from the mode or the
        // saved flag and not from a level without time. The flag is written for the two ordinary
        // cases as well, as 0.
        LevelScene scene(
            c.mode, [](LevelControl& control, engine::GameObject&) { control.timeRemaining = 30.0f; },
            [&c] { engine::Preferences::Get().SetInt(pk::pk_InfiniteTimeDay, c.noCountdownDay ? 1 : 0); });
        scene.Play();
        scene.harness.RunFor(2.0);
        EXPECT_FALSE(scene.manager->IsRushMode);
        EXPECT_FALSE(scene.control->HasCountdown());
        EXPECT_FLOAT_EQ(scene.control->timeRemaining, 30.0f);
    }
}

// An endless level of two paper targets, which stand up one after the other or, as waves, all together.
std::function<void(LevelControl&, engine::GameObject&)> EndlessPair(bool resurrectInWave) {
    // Captured by value because the returned function runs after EndlessPair has returned, when
    // the level template is built.
    return [resurrectInWave](LevelControl& control, engine::GameObject& root) {
        control.par_score = 100;
        control.total_score = 200;
        control.InfinityTargets = true;
        control.resurrectInWave = resurrectInWave;
        BuildTarget(Paper(-1.0f), &root);
        BuildTarget(Paper(1.0f), &root);
    };
}

// Only one target may be up at a time: shooting the first raises the second within 0.2 seconds
// while waveIndex stays 1. Shooting the second closes the wave, so waveIndex becomes 2, the count
// of downed targets returns to 0 and the first target stands again.
TEST(LevelSequencing, PaperTargetsStandOneAfterAnotherAndAnEndlessLevelStartsANewWave) {
    LevelScene scene(GameMode::I, EndlessPair(false));
    const auto targets = PaperTargets(*scene.control);
    ASSERT_EQ(targets.size(), 2u);
    scene.Play();
    scene.harness.RunFor(1.2);
    EXPECT_TRUE(Standing(*targets[0]));
    EXPECT_FALSE(Standing(*targets[1]));

    targets[0]->TakeDamage(100.0f, "TargetBody");
    scene.harness.RunFor(0.2);
    EXPECT_FALSE(Standing(*targets[0]));
    EXPECT_TRUE(Standing(*targets[1]));
    EXPECT_EQ(LevelManager::waveIndex, 1);

    targets[1]->TakeDamage(100.0f, "TargetNeck");
    scene.harness.RunFor(0.2);
    EXPECT_EQ(LevelManager::waveIndex, 2);
    EXPECT_EQ(LevelControl::currentTargetsCount, 0);
    EXPECT_TRUE(Standing(*targets[0]));
    EXPECT_FALSE(scene.manager->HasEnded());
}

TEST(LevelSequencing, AWaveLevelBringsBackEveryTargetThatWentDown) {
    LevelScene scene(GameMode::I, EndlessPair(true));
    const auto targets = PaperTargets(*scene.control);
    ASSERT_EQ(targets.size(), 2u);
    scene.Play();
    scene.harness.RunFor(1.2);
    EXPECT_TRUE(Standing(*targets[0]));
    EXPECT_TRUE(Standing(*targets[1]));

    targets[0]->TakeDamage(100.0f, "TargetBody");
    scene.harness.RunFor(0.2);
    // With one of the two still up, the wave is not over, so the first target must stay down. Only
    // the second hit brings both back together.
    EXPECT_FALSE(Standing(*targets[0]));
    targets[1]->TakeDamage(100.0f, "TargetBody");
    scene.harness.RunFor(0.2);
    EXPECT_EQ(LevelManager::waveIndex, 2);
    EXPECT_TRUE(Standing(*targets[0]));
    EXPECT_TRUE(Standing(*targets[1]));
}

TEST(LevelSequencing, AShotPaperTargetBesideBottlesStaysDown) {
    LevelScene scene(GameMode::C, [](LevelControl& control, engine::GameObject& root) {
        control.par_score = 100;
        control.total_score = 200;
        BuildTarget(FixedBottle(-1.0f), &root);
        BuildTarget(FixedBottle(1.0f), &root);
        for (float x : {-1.0f, 1.0f}) {
            TargetPlan paper = Paper(x);
            // These targets stand from the start, so they can be shot straight after Play without
            // waiting for the sequencing to raise them.
            paper.hideOnStart = false;
            BuildTarget(paper, &root);
        }
    });
    const auto targets = PaperTargets(*scene.control);
    ASSERT_EQ(targets.size(), 2u);
    scene.Play();
    targets[0]->TakeDamage(100.0f, "TargetBody");
    targets[1]->TakeDamage(100.0f, "TargetBody");
    // Two counted targets are down and both bottles still stand, so the sequencing index is the first paper target.
    scene.harness.RunFor(1.5);
    EXPECT_TRUE(targets[0]->isDead);
    EXPECT_FALSE(Standing(*targets[0]));
    // Two paper targets are down out of four targets in all. The bottles are untouched and add
    // nothing to the count.
    EXPECT_EQ(LevelControl::currentTargetsCount, 2);
}

// Bottles broken first leave the target list; the boards behind them must still stand up one by one.
TEST(LevelSequencing, BoardsInSequenceAmongBottlesEachStandUpAfterTheOneBefore) {
    LevelScene scene(GameMode::C, [](LevelControl& control, engine::GameObject& root) {
        control.par_score = 50;
        control.total_score = 100;
        BuildTarget(FixedBottle(-1.0f), &root);
        BuildTarget(FixedBottle(1.0f), &root);
        for (float x : {-2.0f, 0.0f, 2.0f}) {
            BuildTarget(Paper(x), &root);
        }
    });
    const auto targets = PaperTargets(*scene.control);
    ASSERT_EQ(targets.size(), 3u);
    scene.Play();
    scene.harness.RunFor(1.2);
    ASSERT_TRUE(Standing(*targets[0]));
    // Both bottle pointers are read into the list before the loop body runs. Breaking a bottle
    // takes it out of play, so looking up index 1 after the first break could miss the second
    // bottle.
    for (auto* bottle : {scene.control->listAllBottles[0].Get(), scene.control->listAllBottles[1].Get()}) {
        bottle->GetComponent<TargetBehaviorDerivedBottle>()->TakeDamage(100.0f, "BottleBody");
    }
    scene.harness.RunFor(0.2);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Standing(*targets[i]));
        // The last board has no successor to check. For the others, the next board must still be
        // down before this one is shot, which shows that they rise one by one.
        if (i + 1 < targets.size()) {
            EXPECT_FALSE(Standing(*targets[i + 1]));
        }
        targets[i]->TakeDamage(100.0f, "TargetBody");
        scene.harness.RunFor(0.2);
    }
    // Two bottles and three boards make 5, so bottles and paper targets share one count.
    EXPECT_EQ(LevelControl::currentTargetsCount, 5);
}

// Eight bottle models whose copies carry their model number in their name; the last four are the store's.
void UseNumberedBottleModels() {
    // Edits the current catalogue in place, so it has to run in a scene's prepare callback, before
    // the level picks its bottles.
    auto& models = GameData::Current().catalogue.PrefabsBottles;
    models.clear();
    for (int i = 0; i < 8; ++i) {
        // Single-digit numbers let a test read the model from the last character of the name
        // alone.
        models.emplace_back("model " + std::to_string(i),
                            [](engine::GameObject& root) { root.AddComponent<TargetBehaviorDerivedBottle>(); });
    }
}

std::vector<std::string> BottleNames(const LevelControl& control) {
    std::vector<std::string> names;
    for (const auto& bottle : control.listAllBottles) {
        // An empty entry still takes a slot, so index i in the result keeps matching stand i.
        names.push_back(bottle ? bottle->Name() : "gone");
    }
    return names;
}

TEST(LevelBottles, OwnersOfTheSpecialBottlesSeeOneOnEverySecondStand) {
    struct Case {
        bool owned;
        bool secondFixed;
        std::vector<bool> special;
    };
    const std::vector<Case> cases = {
        {true, false, {false, true, false, true}},
        {false, false, {false, false, false, false}},
        // A fixed bottle that meets the counter at 2 carries it past, and no special bottle follows.
        {true, true, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Labels a failure with the two flags as digits: "10" is an owner with no fixed bottle,
        // "11" an owner whose second bottle is fixed.
        SCOPED_TRACE(std::to_string(c.owned) + std::to_string(c.secondFixed));
        LevelScene scene(
            GameMode::C,
            [&c](LevelControl&, engine::GameObject& root) {
                for (int i = 0; i < 4; ++i) {
                    auto* placeholder = engine::GameObject::Create("placeholder", &root);
                    // Only the second stand, and only in the case that asks for it, opts out of
                    // the swap. It therefore keeps the name "placeholder", which the loop below
                    // expects.
                    placeholder->AddComponent<TargetBehaviorDerivedBottle>()->replaceDefaultBottle =
                        !(c.secondFixed && i == 1);
                }
            },
            [&c] {
                UseNumberedBottleModels();
                engine::Preferences::Get().SetInt(pk::pk_StoreSpecialBottles, c.owned ? 1 : 0);
            });
        const std::vector<std::string> names = BottleNames(*scene.control);
        ASSERT_EQ(names.size(), 4u);
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(i);
            if (c.secondFixed && i == 1) {
                EXPECT_EQ(names[i], "placeholder");
                continue;
            }
            // With no level finished only model 0 is open to the ordinary stands.
            EXPECT_EQ(names[i] == "model 0", !c.special[i]) << names[i];
            if (c.special[i]) {
                // Compares the final digit as a character: "model 6" ends in '6', which is not
                // below '4', so it belongs to the last four. Any of those four is accepted.
                EXPECT_GE(names[i].back(), '4');
            }
        }
    }
}

TEST(LevelBottles, ASwappedBottleKeepsThePlaceholdersMoverHealthAndSize) {
    LevelScene scene(
        GameMode::F,
        [](LevelControl&, engine::GameObject& root) {
            TargetPlan plan;
            plan.kind = TargetKind::Bottle;
            plan.name = "placeholder";
            plan.health = 30.0f;
            plan.scale = 1.5f;
            // The path rises from 1.0 to 1.6 at 0.6 per second, so half a second lifts the bottle
            // by about 0.3. The check below asks for more than 0.2, which leaves room for frame
            // timing.
            plan.waypoints = {{0.0f, 1.0f, 8.0f}, {0.0f, 1.6f, 8.0f}};
            plan.moveSpeed = 0.6f;
            BuildTarget(plan, &root);
        },
        [] {
            auto& models = GameData::Current().catalogue.PrefabsBottles;
            models.clear();
            // The model sets no health, scale or waypoints of its own, so finding those values on
            // the swapped bottle shows that they came from the placeholder.
            models.emplace_back("model 0", [](engine::GameObject& root) {
                TargetPlan plan;
                plan.kind = TargetKind::Bottle;
                plan.replaceDefaultBottle = false;
                BuildTarget(plan, &root);
            });
        });
    ASSERT_EQ(scene.control->listAllBottles.size(), 1u);
    engine::GameObject* bottleObject = scene.control->listAllBottles.front().Get();
    ASSERT_NE(bottleObject, nullptr);
    // The placeholder itself must be gone, or the stand would hold two bottles.
    EXPECT_EQ(scene.harness.Find("placeholder"), nullptr);
    EXPECT_NEAR(bottleObject->GetTransform().LossyScale().x, 1.5f, 1e-4f);

    const float startHeight = bottleObject->GetTransform().Position().y;
    scene.Play();
    scene.harness.RunFor(0.5);
    EXPECT_GT(bottleObject->GetTransform().Position().y, startHeight + 0.2f) << "the floating bottle stood still";

    // Three shots of the Pistol's first damage level.
    auto* bottle = bottleObject->GetComponent<TargetBehaviorDerivedBottle>();
    // The placeholder's 30 health falls to 20, 10 and then 0, so the bottle has to survive the
    // second shot and die on the third.
    bottle->TakeDamage(10.0f, "BottleBody");
    bottle->TakeDamage(10.0f, "BottleBody");
    EXPECT_FALSE(bottle->isDead);
    bottle->TakeDamage(10.0f, "BottleBody");
    EXPECT_TRUE(bottle->isDead);
}

TEST(LevelBullets, TheHeavyGunCarriesSixTimesTheBullets) {
    LevelScene scene(
        GameMode::C,
        [](LevelControl& control, engine::GameObject& root) {
            control.ExtraBullets = 2;
            for (int i = 0; i < 10; ++i) {
                BuildTarget(FixedBottle(-2.0f + 0.4f * static_cast<float>(i)), &root);
            }
        },
        [] {
            // The daily task's triple ammunition.
            engine::Preferences::Get().SetInt(pk::pk_3xAmmoToday, 1);
            engine::Preferences::Get().SetInt(pk::pk_GunNo, static_cast<int>(GunNames::HMG));
        });
    EXPECT_EQ(LevelControl::listAllTargetsCount, 10);
    // Ten bottles plus 2 extra bullets give 12, tripled by the daily task to 36, and six times
    // that for the heavy gun is 216.
    EXPECT_EQ(LevelManager::BulletsCount, 216);

    engine::Preferences::Get().SetInt(pk::pk_GunNo, static_cast<int>(GunNames::Pistol));
    // Changing the preference alone does not alter the count; this call converts the bullets
    // already held. Going from the heavy gun to the pistol divides by six, so 216 becomes 36.
    scene.manager->CheckAmmoMultiplier();
    EXPECT_EQ(LevelManager::BulletsCount, 36);

    engine::Preferences::Get().SetInt(pk::pk_GunNo, static_cast<int>(GunNames::HMG));
    scene.manager->CheckAmmoMultiplier();
    // Set after the switch back to the heavy gun, so the 5 counts heavy rounds. The division drops
    // the remainder, and 5 / 6 gives 0.
    LevelManager::BulletsCount = 5;
    engine::Preferences::Get().SetInt(pk::pk_GunNo, static_cast<int>(GunNames::Pistol));
    scene.manager->CheckAmmoMultiplier();
    EXPECT_EQ(LevelManager::BulletsCount, 0) << "five heavy-gun rounds make no whole pistol round";
}

TEST(LevelBullets, AStaleGunNumberFallsBackToThePistolAndAnEmptyLevelHasNoBullets) {
    LevelScene scene(
        GameMode::C, [](LevelControl& control, engine::GameObject&) { control.ExtraBullets = 0; },
        [] { engine::Preferences::Get().SetInt(pk::pk_GunNo, 42); });
    // The multiplier needs its own check, because with no targets and no extra bullets the count
    // below is 0 whatever the multiplier is.
    EXPECT_EQ(scene.manager->HMGAmmoMultiplier, 1);
    EXPECT_EQ(LevelManager::BulletsCount, 0);
}

TEST(LevelSetup, OwnedGunsAreCountedAtEveryLevelStartAndAllGunsGivesEveryOne) {
    struct Case {
        bool allGuns;
        int gunBought;
        std::string ownedFive;
    };
    for (const Case& c : {Case{false, 2, "5"}, Case{true, 2 * 9, "5"}}) {
        SCOPED_TRACE(c.allGuns);
        LevelScene scene(GameMode::C, {}, [&] {
            auto& prefs = engine::Preferences::Get();
            // An owned gun is saved as its own number under its own key, so guns 2 and 5 make a
            // count of 2. Gun 7 is never saved here, and must read 0 unless the all-guns flag
            // fills it in.
            prefs.SetInt(pk::GunOwnershipKey(2), 2);
            prefs.SetInt(pk::GunOwnershipKey(5), 5);
            prefs.SetInt(pk::pk_AllGuns, c.allGuns ? 1 : 0);
        });
        const auto& prefs = engine::Preferences::Get();
        EXPECT_EQ(prefs.GetInt(pk::pk_GunBought), c.gunBought);
        EXPECT_EQ(std::to_string(prefs.GetInt(pk::GunOwnershipKey(5))), c.ownedFive);
        EXPECT_EQ(prefs.GetInt(pk::GunOwnershipKey(7)), c.allGuns ? 7 : 0);
    }
}

// Built by hand rather than with LevelScene, which always supplies a working level template. Index
// 1 finds an entry that has a name but no template, and index 2 lies past the end of a list of
// one; both must end at the main menu.
TEST(LevelFile, ALevelThatCannotBePlayedIsRefusedAndThePlayerGoesBackToTheMenu) {
    struct Case {
        int levelIndex;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {1, "classic_01) did not load; back to the main menu"},
        {2, "no level 2 of mode C (its list holds 1); back to the main menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        testsupport::SceneHarness harness;
        // Registers scenes with empty builders, so the return to the menu has a scene to land in
        // without building the real one.
        for (GameMap map : {GameMap::MainMenu, GameMap::SY}) {
            harness.Runtime().Scenes().Register(GetBuildIndex(map), std::string(NameOf(map)), [] {});
        }
        TopCanvas::hasGameStarted = true;
        TopCanvas::gameMode = GameMode::C;
        TopCanvas::LevelIndex = c.levelIndex;
        ModeDictionary level;
        level.modeLevelName = "classic_01";
        GameData::Current().catalogue.modeDictionaries.assign(1, level);
        // Capturing has to start before the manager is added, because the refusal is logged while
        // the component is being added.
        engine::LogCapture log;
        auto* manager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(manager->currentLevelGO, nullptr);
        // The log line and the empty level are checked at once, but the active scene is read only
        // after a frame has run.
        harness.Frame();
        EXPECT_EQ(harness.Runtime().Scenes().ActiveSceneIndex(), GetBuildIndex(GameMap::MainMenu));
    }
}

}  // namespace
}  // namespace game
