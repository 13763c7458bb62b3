/*
 * Checks the scoring rules of LevelManager one by one: points per tag, star thresholds, bullets,
 * the end of a level in each mode and the feedback on a shot. A small LevelScene takes its scores
 * from a template, and target and bullet counts are written straight into the level, so no real
 * targets are needed. Hits enter through TargetIsHit or the scene's Down, and BulletsLeftDone,
 * CheckOnTimeOver and MuLtiPlayerScoreCheck bring the other decisions. Play has to come first,
 * because hits before it add points but end nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/PreferenceKeys.h"
#include "game/panels/Hud.h"
#include "game/shooting/GunMechanics.h"

namespace game {
namespace {

using testing::LevelScene;

// A level template with its one- and three-star scores.
std::function<void(LevelControl&, engine::GameObject&)> Level(int par, int total, int extra = 0) {
    // The values are captured by copy, because the scene calls the template after this function
    // has returned.
    return [=](LevelControl& control, engine::GameObject&) {
        control.par_score = par;
        control.total_score = total;
        control.ExtraBullets = extra;
    };
}

// Gives the level `targets` counted targets without building any.
void Count(LevelScene& scene, int targets, int bullets) {
    // The target count is kept in two places, a static and a field of the manager, and both must
    // agree. The bullets replace what the level started with, so call this once the scene exists.
    LevelControl::listAllTargetsCount = targets;
    scene.manager->mytargetMain = targets;
    LevelManager::BulletsCount = bullets;
}

// `ring` is the value found in tempScore before the hit and `temp` the value after it; `neck` and
// `body` are the two counters that make up the score.
TEST(LevelScoring, EachTagAddsItsPointsToItsCounter) {
    struct Case {
        std::string tag;
        int ring;
        int neck;
        int body;
        int temp;
    };
    // Bottles and prizes bring fixed points: a BottleNeck turns 0 into 10. Targets keep the ring
    // value they were given, so TargetNeck with 8 adds 8. Tags are case-sensitive: "bottleneck"
    // matches nothing, its 4 stays in tempScore and neither counter moves.
    const std::vector<Case> cases = {
        {"BottleNeck", 0, 10, 0, 10}, {"BottleBody", 0, 0, 10, 10}, {"Star", 0, 0, 15, 15},
        {"Coin", 0, 0, 10, 10},       {"PiggyBank", 0, 0, 30, 30},  {"GiftBox", 0, 0, 15, 15},
        {"CoinPouch", 0, 0, 20, 20},  {"fruits", 0, 0, 10, 10},     {"TargetNeck", 8, 8, 0, 8},
        {"TargetBody", 7, 0, 7, 7},   {"bottleneck", 4, 0, 0, 4},   {"Wall", 6, 0, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // One star needs 1000 points and the dearest hit brings 30, so no row can end the level by
        // its score.
        LevelScene scene(GameMode::C, Level(1000, 2000));
        Count(scene, 5, 20);
        scene.Play();
        // The ring value has to be in place before the hit is reported, since TargetIsHit reads it
        // from here.
        scene.manager->tempScore = c.ring;
        scene.manager->TargetIsHit(c.tag, false);
        EXPECT_EQ(LevelManager::NeckShotsCount, c.neck);
        EXPECT_EQ(LevelManager::BodyHitsCount, c.body);
        EXPECT_EQ(scene.manager->tempScore, c.temp);
        EXPECT_EQ(LevelManager::currentScoreCount, c.neck + c.body);
        // Even an unknown tag adds the value it found to the shot's sum.
        EXPECT_EQ(LevelManager::MultipleTargetHit, c.temp);
    }
}

// One star takes the par and three stars take the total. Two stars need one and a half times the
// par with the fraction dropped: 45 gives 67.5, stored as 67.
TEST(LevelScoring, StarThresholdsFollowParAndTotal) {
    LevelScene scene(GameMode::C, Level(45, 120));
    EXPECT_EQ(scene.manager->oneStarScore, 45);
    EXPECT_EQ(scene.manager->twoStarScore, 67);
    EXPECT_EQ(scene.manager->threeStarScore, 120);
}

// One way to end a level, or to fail to end it. `play` receives a scene that is already in play.
struct EndCase {
    std::string name;
    GameMode mode;
    std::function<void(LevelScene&)> play;
    // "won", "lost: <code>" or "playing".
    std::string outcome;
};

std::string OutcomeOf(const LevelManager& manager) {
    // Asked first, because the failure code is empty while the level is running as well as after a
    // win.
    if (!manager.HasEnded()) {
        return "playing";
    }
    return manager.FailureCode().empty() ? "won" : "lost: " + manager.FailureCode();
}

// Par 30, three stars at 60: every way a level ends, mode by mode.
const std::vector<EndCase>& EndCases() {
    // Built once and shared. The steps capture nothing and get a new scene each time, so no row
    // can affect another.
    static const std::vector<EndCase> cases = {
        {"C all counted targets down with one star", GameMode::C,
         [](LevelScene& s) {
             // Three hits of 10 make 30, exactly the par: reaching it is enough, and the third hit
             // also takes the last counted target.
             Count(s, 3, 10);
             s.Down("TargetBody", 10);
             s.Down("TargetBody", 10);
             s.Down("BottleNeck");
         },
         "won"},
        {"C three stars at any hit", GameMode::C,
         [](LevelScene& s) {
             // Six hits of 10 reach 60 while four targets and all bullets are left, so the score
             // alone ends the level.
             Count(s, 10, 20);
             for (int i = 0; i < 6; ++i) {
                 s.Down("BottleBody");
             }
         },
         "won"},
        {"C bullets out with one star", GameMode::C,
         [](LevelScene& s) {
             // The 30 points are there before the bullet is booked. Booking takes the count from 1
             // to 0, and with one star reached that is a win.
             Count(s, 10, 1);
             s.Down("BottleNeck");
             s.Down("BottleNeck");
             s.Down("BottleNeck");
             s.manager->BulletsLeftDone();
         },
         "won"},
        {"C last bullet lifts the score over par", GameMode::C,
         [](LevelScene& s) {
             // The 5 in between makes the total 35, so the score passes the par of 30 without ever
             // being equal to it.
             Count(s, 10, 1);
             s.Down("BottleNeck");
             s.Down("BottleNeck");
             s.manager->tempScore = 5;
             s.manager->TargetIsHit("TargetBody", false);
             s.Down("BottleNeck");
             s.manager->BulletsLeftDone();
         },
         "won"},
        {"C hostage hit", GameMode::C,
         [](LevelScene& s) {
             // Plenty of targets and bullets are left, so the loss comes from the hostage alone.
             Count(s, 10, 10);
             s.manager->TargetIsHit("Hostage", false);
         },
         "lost: HKd"},
        {"C bullets out below one star", GameMode::C,
         [](LevelScene& s) {
             // One hit gives 10 points, short of 30, and the only bullet is then spent.
             Count(s, 10, 1);
             s.Down("BottleNeck");
             s.manager->BulletsLeftDone();
         },
         "lost: NBL"},
        {"C last counted target down below one star, bullets left", GameMode::C,
         [](LevelScene& s) {
             // Both targets are down for 20 points, and nothing is left to earn the missing 10.
             // The level is lost when the bullet is booked, with the same code as an empty
             // magazine.
             Count(s, 2, 10);
             s.Down("BottleNeck");
             s.Down("BottleNeck");
             s.manager->ShowGameNumericsInHUD(10);
             s.manager->BulletsLeftDone();
         },
         "lost: NBL"},
        {"C a hit with no bullets left below one star", GameMode::C,
         [](LevelScene& s) {
             // The loss is decided inside the hit, with no bullet booked afterwards, and carries a
             // different code from the one BulletsLeftDone gives.
             Count(s, 10, 0);
             s.Down("BottleNeck");
         },
         "lost: TNA"},
        {"C no counted targets with one star", GameMode::C,
         [](LevelScene& s) {
             // With no counted targets there is none left to wait for, so a single hit worth 30
             // reaches the par and wins.
             Count(s, 0, 5);
             s.manager->tempScore = 30;
             s.manager->TargetIsHit("TargetBody", true);
         },
         "won"},
        {"F bullets out below one star", GameMode::F,
         [](LevelScene& s) {
             // Floating levels count bullets as classic ones do: the score is 0 when the last one
             // goes.
             Count(s, 10, 1);
             s.manager->BulletsLeftDone();
         },
         "lost: NBL"},
        {"R all targets down with one star", GameMode::R,
         [](LevelScene& s) {
             // Three hits of 10 reach the par just as the third and last target falls.
             Count(s, 3, 10);
             s.Down("BottleBody");
             s.Down("BottleBody");
             s.Down("BottleBody");
         },
         "won"},
        {"R time over with one star", GameMode::R,
         [](LevelScene& s) {
             // Seven targets are still up at 30 points, so it is the clock that turns the one star
             // into a win.
             Count(s, 10, 10);
             for (int i = 0; i < 3; ++i) {
                 s.Down("BottleBody");
             }
             s.manager->CheckOnTimeOver();
         },
         "won"},
        {"R time over below one star", GameMode::R, [](LevelScene& s) { s.manager->CheckOnTimeOver(); }, "lost: TUp"},
        {"R hostage hit", GameMode::R, [](LevelScene& s) { s.manager->TargetIsHit("Hostage", false); }, "lost: HKd"},
        {"I all targets down does not end the endless level", GameMode::I,
         [](LevelScene& s) {
             // The template sets scores and bullets only, so the endless flag is set here. Three
             // targets down with 30 points would win in C or R, but not in this level.
             s.control->InfinityTargets = true;
             Count(s, 3, 10);
             s.Down("BottleBody");
             s.Down("BottleBody");
             s.Down("BottleBody");
         },
         "playing"},
        {"I three stars at any hit", GameMode::I,
         [](LevelScene& s) {
             // Endless targets do not stop the score from ending the level: six hits of 10 reach
             // the 60 for three stars.
             s.control->InfinityTargets = true;
             Count(s, 3, 10);
             for (int i = 0; i < 6; ++i) {
                 s.Down("BottleBody");
             }
         },
         "won"},
        {"I time over with one star", GameMode::I,
         [](LevelScene& s) {
             // The 30 points are no win until the time is over, as nothing else ends this level
             // below three stars.
             s.control->InfinityTargets = true;
             Count(s, 9, 10);
             for (int i = 0; i < 3; ++i) {
                 s.Down("BottleBody");
             }
             s.manager->CheckOnTimeOver();
         },
         "won"},
        {"I time over below one star", GameMode::I, [](LevelScene& s) { s.manager->CheckOnTimeOver(); }, "lost: TUp"},
        {"B three stars do not end the level", GameMode::B,
         [](LevelScene& s) {
             Count(s, 10, 10);
             for (int i = 0; i < 6; ++i) {
                 s.Down("BottleBody");
             }
         },
         "playing"},
        {"B a hit after all counted targets are down", GameMode::B,
         [](LevelScene& s) {
             // Two hits bring 20 points, below the par of 30, and still win: in this mode the
             // targets decide and the stars do not.
             Count(s, 2, 10);
             s.Down("BottleBody");
             s.Down("BottleBody");
         },
         "won"},
        {"B hostage hit", GameMode::B, [](LevelScene& s) { s.manager->TargetIsHit("Hostage", false); }, "lost: HKd"},
        {"M higher total", GameMode::M,
         [](LevelScene& s) {
             // A match looks at the two totals and not at the level's score, so no target is hit
             // here.
             LevelManager::TotalScorePlayerMP = 48;
             LevelManager::TotalScoreAIMP = 40;
             s.manager->MuLtiPlayerScoreCheck();
         },
         "won"},
        {"M lower total", GameMode::M,
         [](LevelScene& s) {
             LevelManager::TotalScorePlayerMP = 30;
             LevelManager::TotalScoreAIMP = 40;
             s.manager->MuLtiPlayerScoreCheck();
         },
         "lost: TNA"},
    };
    return cases;
}

// Each row gets a new scene with the same scores. A level that has ended must also have stopped
// play, whichever way it went.
TEST(LevelScoring, EveryWayALevelEnds) {
    for (const EndCase& c : EndCases()) {
        SCOPED_TRACE(c.name);
        LevelScene scene(c.mode, Level(30, 60));
        scene.Play();
        c.play(scene);
        EXPECT_EQ(OutcomeOf(*scene.manager), c.outcome);
        if (c.outcome != "playing") {
            EXPECT_FALSE(scene.control->isPlayingGame);
        }
    }
}

TEST(LevelScoring, OnlyTheFirstEndCounts) {
    LevelScene scene(GameMode::C, Level(30, 60));
    scene.Play();
    // One target and no bullets, so several end conditions could apply at the same time as the
    // hostage hit.
    Count(scene, 1, 0);
    // The hostage loses at once; the common steps that follow find the last target down and decide nothing more.
    LevelControl::currentTargetsCount = 1;
    scene.manager->TargetIsHit("Hostage", false);
    // A win attempted after the loss must change nothing: the code stays HKd and the two flags are
    // never both true.
    scene.manager->RunCompleteRoutine();
    EXPECT_EQ(OutcomeOf(*scene.manager), "lost: HKd");
    EXPECT_TRUE(LevelControl::isLevelFailed);
    EXPECT_FALSE(LevelControl::isLevelComplete);
}

TEST(LevelScoring, HitsBeforePlayDecideNothing) {
    LevelScene scene(GameMode::C, Level(30, 60));
    // With no bullets and 10 points this hit would lose the level during play, as the table above
    // shows; before play it just adds its points.
    Count(scene, 10, 0);
    scene.Down("BottleNeck");
    EXPECT_EQ(OutcomeOf(*scene.manager), "playing");
    EXPECT_EQ(LevelManager::currentScoreCount, 10);
}

// C and F go from 5 bullets to 4, while the other modes keep 5 and show a text that does not come
// from the count.
TEST(LevelScoring, OnlyClassicAndFloatingSpendBullets) {
    for (GameMode mode : {GameMode::C, GameMode::F, GameMode::R, GameMode::I, GameMode::B, GameMode::M}) {
        SCOPED_TRACE(static_cast<int>(mode));
        LevelScene scene(mode, Level(30, 60));
        engine::Text* ammo = engine::GameObject::Create("Ammo")->AddComponent<engine::Text>();
        scene.manager->AmmoLeft_Text = ammo;
        scene.Play();
        Count(scene, 10, 5);
        // Count changed the number without telling the HUD, so the text is refreshed before the
        // shot is booked.
        scene.manager->ShowAmmoHUD();
        scene.manager->BulletsLeftDone();
        const bool counted = mode == GameMode::C || mode == GameMode::F;
        EXPECT_EQ(LevelManager::BulletsCount, counted ? 4 : 5);
        // A match shows the one bullet of the player's round.
        EXPECT_EQ(ammo->GetText(), counted ? "4" : (mode == GameMode::M ? "1" : "∞"));
    }
}

// A draw is no end: at 48 to 48 the draw counter goes to 1, the player's total returns to 0 and
// the match stays open.
TEST(LevelScoring, DrawnMatchIsReplayedAsShootOff) {
    LevelScene scene(GameMode::M, Level(30, 60));
    scene.Play();
    LevelManager::TotalScorePlayerMP = 48;
    LevelManager::TotalScoreAIMP = 48;
    scene.manager->MuLtiPlayerScoreCheck();
    EXPECT_EQ(LevelManager::MatchDrawMP, 1);
    EXPECT_EQ(LevelManager::TotalScorePlayerMP, 0);
    EXPECT_FALSE(scene.manager->HasEnded());
}

// The menu marks a match under way, which holds the result sequence back; the decision after the rival's last
// shot releases it only for a win, whatever the rival hit.
TEST(LevelScoring, AMatchIsDecidedOnItsTotalsAndAWinReleasesItsResult) {
    // `stored` is the match preference after the decision. 42 to 30 resets it to 0, while a loss
    // and the 0 to 0 draw leave the mark in place.
    struct Case {
        int player;
        int rival;
        const char* outcome;
        int stored;
    };
    for (const Case& c : {Case{42, 30, "won", 0}, Case{30, 42, "lost: TNA", PreferenceKeys::MultiplayerMatchUnderway},
                          Case{0, 0, "playing", PreferenceKeys::MultiplayerMatchUnderway}}) {
        SCOPED_TRACE(c.outcome);
        LevelScene scene(GameMode::M, Level(30, 60), [] {
            engine::Preferences::Get().SetInt(PreferenceKeys::pk_MultiplayerMatch,
                                              PreferenceKeys::MultiplayerMatchUnderway);
        });
        scene.Play();
        LevelManager::TotalScorePlayerMP = c.player;
        LevelManager::TotalScoreAIMP = c.rival;
        scene.manager->MuLtiPlayerScoreCheck();
        EXPECT_EQ(OutcomeOf(*scene.manager), c.outcome);
        EXPECT_EQ(engine::Preferences::Get().GetInt(PreferenceKeys::pk_MultiplayerMatch), c.stored);
    }
}

// The bubble consists of two texts, and each call has to clear the one it does not use, or an old
// result would stay beside the new one.
TEST(LevelScoring, ScoreBubbleShowsPointsAHitThatScoredNothingYetOrMiss) {
    LevelScene scene(GameMode::C, Level(30, 60));
    engine::Text* basic = engine::GameObject::Create("Basic")->AddComponent<engine::Text>();
    engine::Text* high = engine::GameObject::Create("High")->AddComponent<engine::Text>();
    scene.manager->RewardBubbleText = basic;
    scene.manager->RewardBubbleHighText = high;
    scene.manager->FirstResultShow(0);
    EXPECT_EQ(basic->GetText(), "miss");
    EXPECT_EQ(high->GetText(), "");
    // The second argument marks a shot that hit something without scoring, which separates "hit"
    // from "miss" at the same 0 points.
    scene.manager->FirstResultShow(0, true);
    EXPECT_EQ(basic->GetText(), "hit") << "a thick bottle cracked by the shot";
    scene.manager->FirstResultShow(25);
    EXPECT_EQ(basic->GetText(), "");
    EXPECT_EQ(high->GetText(), "+25");
    // A negative value is no score but empties both texts.
    scene.manager->FirstResultShow(-1);
    EXPECT_EQ(basic->GetText(), "");
    EXPECT_EQ(high->GetText(), "");
}

// Both neck tags call it out, whether the points are fixed or come from the ring; body hits, coins
// and the hostage do not. The last row repeats the first one on the rival's turn and must stay
// silent.
TEST(LevelScoring, TheNeckShotCalloutSpringsUpOnThePlayersNeckHitsOnly) {
    struct Case {
        const char* tag;
        int ring;
        bool rivalsTurn;
        bool called;
    };
    for (const Case& c : std::vector<Case>{{"BottleNeck", 0, false, true},
                                           {"TargetNeck", 10, false, true},
                                           {"BottleBody", 0, false, false},
                                           {"TargetBody", 9, false, false},
                                           {"Coin", 0, false, false},
                                           {"Hostage", 0, false, false},
                                           {"BottleNeck", 0, true, false}}) {
        SCOPED_TRACE(std::string(c.tag) + (c.rivalsTurn ? " by the rival" : ""));
        LevelScene scene(GameMode::C, Level(1000, 2000));
        // Builds the real HUD, which gives the manager its callout; without it there would be no
        // animator to check.
        BuildHud(*engine::GameObject::Create("Level"), *scene.manager);
        Count(scene, 5, 10);
        scene.Play();
        const engine::Animator* callout = scene.manager->NeckShotCallout;
        ASSERT_NE(callout, nullptr);
        const engine::Text* words = callout->Owner().GetComponent<engine::Text>();
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->GetText(), "NECK SHOT!");
        // Set once the level is in play and before the hit, since the turn decides whose shot this
        // is.
        GunMechanics::isAiTurn = c.rivalsTurn;
        scene.manager->tempScore = c.ring;
        scene.manager->TargetIsHit(c.tag, false);
        // The animator needs a frame to enter its new state before that state is read.
        scene.harness.Frame();
        EXPECT_EQ(callout->CurrentState() == "Show", c.called);
        if (c.called) {
            EXPECT_TRUE(callout->Owner().ActiveInHierarchy());
        }
    }
}

// Three things must come together: a ring of at least 9, the camera allowed by the manager, and
// the flag passed with the hit. Ring 8 fails with both flags set, and ring 10 fails when either
// flag is missing.
TEST(LevelScoring, FollowCameraArmsOnlyForInnerRingsOfUncountedTargets) {
    struct Case {
        int ring;
        bool allowed;
        bool overrideSpiderCam;
        bool armed;
    };
    for (const Case& c : std::vector<Case>{
             {9, true, true, true}, {8, true, true, false}, {10, false, true, false}, {10, true, false, false}}) {
        SCOPED_TRACE(c.ring);
        // The high scores keep a hit of 10 from ending the level, so the flags checked below come
        // from the hit alone.
        LevelScene scene(GameMode::C, Level(1000, 2000));
        Count(scene, 5, 10);
        scene.Play();
        scene.manager->ShowSpiderCam = c.allowed;
        scene.manager->tempScore = c.ring;
        scene.manager->TargetIsHit("TargetBody", c.overrideSpiderCam);
        EXPECT_EQ(scene.manager->isShowBulletHit, c.armed);
        // Until the camera takes over the gun stays free to fire.
        EXPECT_FALSE(scene.manager->isGamePause);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(LevelScoring, AScoringShotSoundsShortlyAfterAMissStaysQuiet) {
    LevelScene scene(GameMode::C, Level(30, 60));
    auto* sound = engine::GameObject::Create("ScoreSound")->AddComponent<engine::AudioSource>();
    // Turned off so that the source is silent at first; otherwise the check after the miss could
    // not tell who had started it.
    sound->playOnAwake = false;
    sound->SetClip(std::make_shared<engine::AudioClip>("tick", 1, std::vector<float>(44100, 0.5f)));
    scene.manager->AudioScoreUpdate = sound;
    scene.manager->ShowGameNumericsInHUD(0);
    // Long enough for a delayed sound to have begun, so a miss that wrongly started one would be
    // noticed.
    scene.harness.RunFor(0.2);
    EXPECT_FALSE(sound->IsPlaying()) << "a miss makes no score sound";
    scene.manager->ShowGameNumericsInHUD(20);
    EXPECT_TRUE(sound->IsPlaying()) << "the delayed play counts as playing";
    // The play is scheduled but not yet heard: no frame has run since the call, so the position is
    // still 0.
    EXPECT_FLOAT_EQ(sound->PlaybackTime(), 0.0f);
    scene.harness.RunFor(0.3);
    // After 0.3 seconds more than 0.1 has been played, which bounds the delay: it must be shorter
    // than 0.2 seconds.
    EXPECT_GT(sound->PlaybackTime(), 0.1f);
}

}  // namespace
}  // namespace game
