/*
 * Checks what the end of a level does: stars turn into coins, the win is saved, the complete panel
 * counts the pay up, and videos double the pay or revive a lost level. A typical test builds a
 * LevelScene, sets thresholds, level number and score, then calls RunCompleteRoutine or
 * RunFailedRoutine and reads the preferences. Paying happens inside that call, while the panel's
 * figures arrive over later steps through static events that small listener components pick up.
 * Level number, score and bullets are static too, so they are assigned after the scene has been
 * built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LevelTestSupport.h"
#include "RecordingIntentsService.h"
#include "RecordingPreferenceStore.h"
#include "ScriptedAdsService.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/Services.h"
#include "game/catalogue/GunSpecs.h"
#include "game/core/EnumNames.h"
#include "game/core/GunNames.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/services/AdsController.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using testing::LevelScene;

// Star thresholds of 100, 200 and 300 points.
void Thresholds(LevelManager& manager) {
    // A score equal to a threshold already earns its star: 300 gives three stars, 250 gives two
    // and 40 gives none.
    manager.oneStarScore = 100;
    manager.twoStarScore = 200;
    manager.threeStarScore = 300;
}

// Coins are not negative, so -1 means that no event has arrived yet. It also lets the loops
// waiting for a total begin below any target.
struct Figures {
    float basic = -1.0f;
    float bonus = -1.0f;
    float total = -1.0f;
};

// What the complete panel would be told on the next counting step.
class FigureReader : public engine::Component {
public:
    Figures last;
    // Keeps the latest call alone. The last two arguments belong to the event's signature and are
    // ignored here.
    void Show(float basic, float bonus, float total, int, bool) { last = {basic, bonus, total}; }
};

// Checks the same pay twice: once as the number ComputeEarning returns, and once as the parts and
// total the panel is sent.
TEST(LevelEnd, EarningAndItsSplitFollowStarsAndLevelNumber) {
    struct Case {
        int level;
        int score;
        int earning;
        float basic;
        float bonus;
    };
    // The figures fit a fixed amount plus an amount per level: 100 + 5 × level for one star, 200 +
    // 10 × level for two, and 300 + 15 × level with a bonus of 100 + 15 × level for three. Level
    // 12 with three stars gives 480 + 280 = 760.
    const std::vector<Case> cases = {
        {3, 100, 115, 115.0f, 0.0f},  {3, 200, 230, 230.0f, 0.0f},  {3, 300, 490, 345.0f, 145.0f},
        {12, 150, 160, 160.0f, 0.0f}, {12, 250, 320, 320.0f, 0.0f}, {12, 300, 760, 480.0f, 280.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " score " + std::to_string(c.score));
        LevelScene scene(GameMode::C);
        Thresholds(*scene.manager);
        TopCanvas::LevelIndex = c.level;
        LevelManager::currentScoreCount = c.score;
        // Bullets left change the bonus part of the earning but never what a star level pays.
        LevelManager::BulletsCount = 7;
        EXPECT_EQ(scene.manager->ComputeEarning(), c.earning);

        auto* reader = engine::GameObject::Create("Reader")->AddComponent<FigureReader>();
        LevelManager::EndScoreEvent->Add(reader, &FigureReader::Show);
        // Larger than any earning in the table, so a panel counting towards the stored running
        // score would overshoot and fail the total check.
        engine::Preferences::Get().SetInt(pk::pk_AutoScore, 999);
        // RunEndScore sets the counting up and each EndScore call is one step. The first step
        // already reports the final basic and bonus parts, while the total still climbs.
        scene.manager->RunEndScore(true);
        scene.manager->EndScore();
        EXPECT_FLOAT_EQ(reader->last.basic, c.basic);
        EXPECT_FLOAT_EQ(reader->last.bonus, c.bonus);
        // The total counts up to this level's pay, not to the coins of every level so far.
        for (int frame = 0; frame < 1000 && reader->last.total < static_cast<float>(c.earning); ++frame) {
            // The limit of 1000 steps turns a total that stops short into a failed check instead
            // of an endless loop.
            scene.manager->EndScore();
        }
        EXPECT_FLOAT_EQ(reader->last.total, static_cast<float>(c.earning));
        EXPECT_FLOAT_EQ(reader->last.basic + reader->last.bonus, reader->last.total);
    }
}

// The doubled amount on the panel is compared with the real change in the wallet, so the test
// needs no pay formula of its own.
TEST(LevelEnd, AfterTheDoubleRewardThePanelAddsUpToWhatTheWalletGot) {
    for (const int permanentDouble : {0, 1}) {
        SCOPED_TRACE(permanentDouble);
        LevelScene scene(permanentDouble == 1 ? GameMode::B : GameMode::C);
        Thresholds(*scene.manager);
        auto& prefs = engine::Preferences::Get();
        prefs.SetInt(pk::pk_PermanentDouble, permanentDouble);
        // A wallet that is not empty shows that the panel counts this level's gain and not the
        // balance. The 100 is subtracted again below.
        prefs.SetInt(pk::pk_GameScore, 100);
        TopCanvas::LevelIndex = 12;
        // Three stars in a classic level; below one star in the bonus level, where a permanent double pays twice.
        LevelManager::currentScoreCount = permanentDouble == 1 ? 40 : 300;
        auto* reader = engine::GameObject::Create("Reader")->AddComponent<FigureReader>();
        LevelManager::EndScoreEvent->Add(reader, &FigureReader::Show);
        scene.manager->RunCompleteRoutine("test");
        ASSERT_TRUE(scene.harness.RunUntil([&] { return prefs.GetInt(pk::pk_GameScore) > 100; }, 3.0));
        // The complete panel's counting display, which a placed panel would start.
        scene.manager->RunEndScore(true);
        // Comes after the panel has begun counting, so the target is raised on a running display.
        scene.manager->DoubleRewarded();
        // One frame passes before the wallet is read, so the gain holds both the win and the
        // video's pay. In the classic run that is 760 + 760 = 1520.
        const int gain = [&] {
            scene.harness.Frame();
            return prefs.GetInt(pk::pk_GameScore) - 100;
        }();
        ASSERT_TRUE(scene.harness.RunUntil([&] { return reader->last.total >= static_cast<float>(gain); }, 10.0));
        EXPECT_FLOAT_EQ(reader->last.total, static_cast<float>(gain));
        // A small tolerance, because two floating-point parts are added up.
        EXPECT_NEAR(reader->last.basic + reader->last.bonus, static_cast<float>(gain), 0.01f);
    }
}

// Below one star there is no star pay, so the earning is the bonus plus the score itself.
TEST(LevelEnd, ABonusLevelWonBelowOneStarPaysItsBonusDoubledForPermanentDouble) {
    for (const int permanentDouble : {0, 1}) {
        LevelScene scene(GameMode::B);
        Thresholds(*scene.manager);
        engine::Preferences::Get().SetInt(pk::pk_PermanentDouble, permanentDouble);
        LevelManager::currentScoreCount = 40;
        LevelManager::BulletsCount = 2;
        scene.manager->CompleteAchievementReward = 50;
        // bonus = 50 + 2 × 5 + 100 = 160, earning = 160 + 40
        EXPECT_EQ(scene.manager->ComputeEarning(), permanentDouble == 1 ? 400 : 200);
        // The field keeps the bonus before doubling: 160 in both runs, although the earning goes
        // from 200 to 400.
        EXPECT_EQ(scene.manager->bonusReward, 160);
    }
}

TEST(LevelEnd, AWinStoresProgressPaysOnceAndTheDoubleRewardPaysAgain) {
    LevelScene scene(GameMode::C);
    Thresholds(*scene.manager);
    auto& prefs = engine::Preferences::Get();
    TopCanvas::LevelIndex = 12;
    LevelManager::currentScoreCount = 300;
    scene.manager->RunCompleteRoutine("test");
    // A repeated call has to change nothing. A second payment would leave 1520 in the wallet
    // instead of 760.
    scene.manager->RunCompleteRoutine("again");
    EXPECT_EQ(prefs.GetInt(pk::pk_modeClassicLevelsUnlocked), 12);
    ASSERT_TRUE(scene.harness.RunUntil([] { return engine::Preferences::Get().GetInt(pk::pk_GameScore) > 0; }, 3.0));
    EXPECT_EQ(prefs.GetInt(pk::pk_GameScore), 760);
    EXPECT_EQ(prefs.GetInt(pk::pk_AutoScore), 760);

    int doubled = 0;
    // The handler writes through `seen` unchecked, so the pointer is set before the event can
    // fire.
    struct Listener : engine::Component {
        int* seen = nullptr;
        void Doubled(int reward) { *seen = reward; }
    };
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<Listener>();
    listener->seen = &doubled;
    LevelManager::DoubleRewardEvent->Add(listener, &Listener::Doubled);
    scene.manager->DoubleRewarded();
    scene.harness.Frame();
    // The event carries the whole doubled pay. The wallet gains just the missing 760 and ends at
    // 1520, but the achievement score grows by the full 1520 on top of its first 760, giving 2280.
    EXPECT_EQ(doubled, 1520);
    EXPECT_EQ(prefs.GetInt(pk::pk_GameScore), 1520);
    EXPECT_EQ(prefs.GetInt(pk::pk_AutoScore), 760 + 1520);
    EXPECT_TRUE(scene.manager->rewardDoubled);
}

// A win is saved the moment it is decided, its progress and everything it pays in one transaction, so a game that
// is closed or killed on the result panel never finds a level passed and unpaid. The doubling video's coins and
// achievement score go together too.
TEST(LevelEnd, AWinIsSavedWithWhatItPaysInOneTransactionTheMomentItIsDecided) {
    using Keys = engine::RecordingPreferenceStore::Keys;
    const std::string progress(pk::pk_modeClassicLevelsUnlocked);
    const std::string coins(pk::pk_GameScore);
    const std::string autoScore(pk::pk_AutoScore);
    // `win` lists the keys expected in the one save a win makes, and `paid` the coins that save
    // adds to an empty wallet.
    struct Case {
        GameMode mode;
        Keys win;
        int paid;
    };
    // Three stars at level 12 pay 760 in both level modes, and the bonus level also records that
    // it was played. A won match pays twice its entry fee and stores no achievement score.
    const std::vector<Case> cases = {
        {GameMode::C, {progress, coins, autoScore}, 760},
        {GameMode::B, {progress, coins, autoScore, std::string(pk::pk_bonusLevelPlayed)}, 760},
        {GameMode::M, {progress, coins, std::string(pk::pk_MultiplayerMatch)}, 2 * 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        engine::RecordingPreferenceStore* store = nullptr;
        LevelScene scene(c.mode, {}, [&] {
            auto recording = std::make_unique<engine::RecordingPreferenceStore>();
            // The raw pointer is taken before the move, which leaves `recording` empty.
            // Preferences owns the store from then on and the test just looks into it.
            store = recording.get();
            engine::Preferences::Use(std::move(recording));
        });
        auto* root = engine::GameObject::Create("TopCanvas")->AddComponent<TopCanvas>();
        // The medium match takes the second fee, 250, so the winner receives 500.
        root->MultiPlayerMatchFee = {100, 250, 500, 1000};
        root->isMediumMatch = true;
        Thresholds(*scene.manager);
        TopCanvas::LevelIndex = 12;
        LevelManager::currentScoreCount = 300;
        scene.harness.Frame();
        // Saves made while the scene starts up are dropped, so the list afterwards holds just what
        // the win writes.
        store->saves.clear();
        if (c.mode == GameMode::M) {
            // Storing the match state is a save of its own, hence the second clearing.
            engine::Preferences::Get().SetInt(pk::pk_MultiplayerMatch, pk::MultiplayerMatchUnderway);
            store->saves.clear();
            LevelManager::TotalScorePlayerMP = 42;
            LevelManager::TotalScoreAIMP = 30;
            // For a match the comparison of the two totals decides the result. Here 42 against 30
            // is a win for the player.
            scene.manager->MuLtiPlayerScoreCheck();
        } else {
            scene.manager->RunCompleteRoutine();
        }
        // Equality with a one-element list demands a single transaction. No frame has run since
        // the win, so a save put off to a later frame would fail here.
        ASSERT_EQ(store->saves, std::vector<Keys>{c.win});
        EXPECT_EQ(store->GetInt(pk::pk_GameScore), c.paid);
        EXPECT_EQ(scene.manager->CoinsPaid(), c.paid);
        if (c.mode == GameMode::M) {
            continue;
        }
        // Long enough for a delayed second payment to show up in the wallet.
        scene.harness.RunFor(3.0);
        EXPECT_EQ(store->GetInt(pk::pk_GameScore), c.paid) << "the result sequence only shows the pay";
        store->saves.clear();
        scene.manager->DoubleRewarded();
        scene.harness.Frame();
        // The extra parentheses keep the macro from splitting the braced list at its comma.
        EXPECT_EQ(store->saves, (std::vector<Keys>{{coins, autoScore}}));
        // CoinsPaid adds up over the level: 760 from the win and 760 from the video make 1520.
        EXPECT_EQ(scene.manager->CoinsPaid(), 2 * c.paid);
    }
}

TEST(LevelEnd, CoinsAndTheAchievementScoreStayAtTheTopOfTheRangeInsteadOfWrapping) {
    LevelScene scene(GameMode::C);
    auto& prefs = engine::Preferences::Get();
    prefs.SetInt(pk::pk_GameScore, INT_MAX);
    // Just 100 below the limit while the win adds 760, so this sum really crosses the top. The
    // wallet starts exactly at it.
    prefs.SetInt(pk::pk_AutoScore, INT_MAX - 100);
    Thresholds(*scene.manager);
    TopCanvas::LevelIndex = 12;
    LevelManager::currentScoreCount = 300;
    scene.manager->RunCompleteRoutine();
    EXPECT_EQ(prefs.GetInt(pk::pk_GameScore), INT_MAX);
    EXPECT_EQ(prefs.GetInt(pk::pk_AutoScore), INT_MAX);
    // Doubling adds to values already at the limit, a second chance to wrap.
    scene.manager->DoubleRewarded();
    scene.harness.Frame();
    EXPECT_EQ(prefs.GetInt(pk::pk_GameScore), INT_MAX);
    EXPECT_EQ(prefs.GetInt(pk::pk_AutoScore), INT_MAX);
}

TEST(LevelEnd, ThePayAndTheVideoMultiplierAreTheRewardRulesOfTheData) {
    LevelScene scene(GameMode::C);
    // A reference into the shared game data, so the edits below take effect at once. They are made
    // after the scene has been built and before the win reads them.
    RewardRules& rules = GameData::Current().rewards;
    // Index 2 is the three-star rule, and each pair is a fixed amount and an amount per level. At
    // level 12 the basic part is 1000 + 12 = 1012 and the bonus 7 + 2 × 12 = 31.
    rules.stars[2] = {{1000, 1}, {7, 2}};
    rules.videoRewardMultiplier = 3;
    Thresholds(*scene.manager);
    TopCanvas::LevelIndex = 12;
    LevelManager::currentScoreCount = 300;
    scene.manager->RunCompleteRoutine();
    ASSERT_TRUE(scene.harness.RunUntil([] { return engine::Preferences::Get().GetInt(pk::pk_GameScore) > 0; }, 3.0));
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_GameScore), 1012 + 31);
    scene.manager->DoubleRewarded();
    scene.harness.Frame();
    // The multiplier applies to the whole pay, the win included: 1043 becomes 3129, so the video
    // itself adds 2086.
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_GameScore), 3 * 1043);
}

TEST(LevelEnd, ReplayingAnEarlierLevelKeepsTheProgressStored) {
    LevelScene scene(GameMode::C, {}, [] { engine::Preferences::Get().SetInt(pk::pk_modeClassicLevelsUnlocked, 5); });
    Thresholds(*scene.manager);
    LevelManager::currentScoreCount = 300;
    scene.manager->RunCompleteRoutine();
    ASSERT_TRUE(LevelControl::isLevelComplete) << "the win must have gone through for the progress to mean anything";
    // Stored progress is the highest level reached, and a win on a lower level must not pull it
    // down.
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_modeClassicLevelsUnlocked), 5);
}

// Each code has to select the record with the matching failure type, stop the timer and mark the
// level failed.
TEST(LevelEnd, EachFailureCodeShowsItsRecordAndOnlyAMissedTargetEndsTheLevelForGood) {
    struct Case {
        std::string code;
        FailureType shown;
        bool levelStaysEnabled;
    };
    const std::vector<Case> cases = {
        {"TNA", FailureType::TargetNotAchieved, false},
        {"TUp", FailureType::TimesUp, true},
        {"NBL", FailureType::OutOfAmmo, true},
        {"HKd", FailureType::HostageKilled, true},
        // An unknown code keeps the record chosen before.
        {"XYZ", FailureType::AutoShoot, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LevelScene scene(GameMode::C);
        // One record for each type value from 0 to 4, so a lookup by type has something to find.
        for (int i = 0; i < 5; ++i) {
            FailureMsgsIcons icons;
            icons.failureType = static_cast<FailureType>(i);
            icons.failureReason = "reason " + std::to_string(i);
            scene.manager->failureMsgsIcons.push_back(icons);
        }
        // Record 3 is the auto-shoot one. Choosing it beforehand makes a code that selects nothing
        // visible, as in the "XYZ" row.
        scene.manager->tempFailureMsgs = scene.manager->failureMsgsIcons[3];
        scene.Play();
        scene.manager->RunFailedRoutine(c.code);
        EXPECT_TRUE(LevelControl::isLevelFailed);
        EXPECT_FALSE(LevelControl::TimerStart);
        EXPECT_EQ(scene.manager->tempFailureMsgs.failureType, c.shown);
        // The control stays enabled where play may go on: the tests below revive a level lost with
        // "NBL" or "TUp".
        EXPECT_EQ(scene.control->Enabled(), c.levelStaysEnabled);
    }
}

TEST(LevelEnd, WithTheSwitchOffEverySecondFailureShowsAnInterstitial) {
    engine::LogCapture log;
    LevelScene scene(GameMode::C);
    // The advertisement is ready as soon as it is requested, so the result depends on the failure
    // count and not on loading time.
    auto ads = std::make_shared<engine::ScriptedAdsService>(engine::ScriptedAdsSettings{.loadsAtOnce = true});
    engine::Services::UseAds(ads);
    // Called for its effect, with the result unused: the controller has to exist, and gets a frame
    // to run, before the first failure.
    AdsController::Get();
    scene.harness.Frame();
    auto& prefs = engine::Preferences::Get();
    // The first failure just raises the counter to 1. The second shows the advertisement and sets
    // the counter back to 0, which begins the next pair.
    scene.manager->FailRoutineUI();
    EXPECT_EQ(prefs.GetInt(pk::pk_AdShown), 1);
    EXPECT_FALSE(ads->Showing().has_value());
    scene.manager->FailRoutineUI();
    EXPECT_TRUE(log.Contains("advalue2"));
    EXPECT_EQ(ads->Showing(), engine::AdFormat::Interstitial);
    EXPECT_EQ(prefs.GetInt(pk::pk_AdShown), 0);
}

TEST(LevelEnd, ExtraAmmoGivesThreeShotsOfTheGunInHand) {
    // Three shots cost the pistol 3 bullets, but the HMG 18, which is 6 for each shot.
    for (const auto& [gun, bullets] : {std::pair{GunNames::Pistol, 3}, std::pair{GunNames::HMG, 18}}) {
        SCOPED_TRACE(ToString(gun));
        // The gun is stored before the level starts. `gun = gun` makes a copy, since a structured
        // binding could not be captured by name before C++20.
        LevelScene scene(GameMode::C, {},
                         [gun = gun] { engine::Preferences::Get().SetInt(pk::pk_GunNo, static_cast<int>(gun)); });
        scene.Play();
        LevelManager::BulletsCount = 0;
        // The level is lost first, so the reward has to undo the failure and restart play and the
        // timer as well as refill the gun.
        scene.manager->RunFailedRoutine("NBL");
        scene.manager->ExtraVideoReward(RewardedVideo::ExtraAmmo);
        EXPECT_EQ(LevelManager::BulletsCount, bullets);
        EXPECT_FALSE(LevelControl::isLevelFailed);
        EXPECT_TRUE(scene.control->isPlayingGame);
        EXPECT_TRUE(LevelControl::TimerStart);
    }
}

TEST(LevelEnd, ExtraTimeSetsThirtySecondsAndClearsTheAlarm) {
    LevelScene scene(GameMode::R);
    scene.Play();
    // The state of a level that has just run out of time: nothing left and the alarm showing.
    scene.control->timeRemaining = 0.0f;
    scene.control->showTimeAlert = true;
    scene.manager->RunFailedRoutine("TUp");
    scene.manager->ExtraVideoReward(RewardedVideo::ExtraTime);
    EXPECT_FLOAT_EQ(scene.control->timeRemaining, 30.0f);
    EXPECT_FALSE(scene.control->showTimeAlert);
    // The level may be lost again afterwards.
    scene.manager->RunFailedRoutine("TUp");
    EXPECT_TRUE(LevelControl::isLevelFailed);
}

// Naming a gun for the menu and announcing it are separate: the name is set on each call, the
// announcement is made once for each gun.
TEST(LevelEnd, NotifyNamesTheFirstAffordableGunAndAnnouncesEachOnlyOnce) {
    LevelScene scene(GameMode::C);
    auto& data = GameData::Current();
    data.gunSpecs.clear();
    for (int gun = 0; gun < 10; ++gun) {
        GunSpecs specs;
        specs.Name = static_cast<GunNames>(gun);
        // Gun n costs n × 1000, so 2500 coins reach guns 0, 1 and 2. Gun 0 is passed over and gun
        // 1 is named first.
        specs.BuyRequirement = gun * 1000;
        data.gunSpecs.push_back(specs);
    }
    auto& prefs = engine::Preferences::Get();
    prefs.SetInt(pk::pk_GameScore, 2500);
    scene.manager->Notify();
    EXPECT_EQ(MainMenuAutonomousStatics::GunToUnlock, 1);
    EXPECT_TRUE(scene.manager->OpenNewGunNotif);
    EXPECT_EQ(LevelManager::gunToUnlockPrecedence, 1);

    // Owning gun 1 moves the choice on to gun 2, at 2000. The precedence value follows the latest
    // gun announced.
    MarkGunOwned(prefs, GunNames::Revolver);
    scene.manager->Notify();
    EXPECT_EQ(MainMenuAutonomousStatics::GunToUnlock, 2);
    EXPECT_EQ(LevelManager::gunToUnlockPrecedence, 2);

    // Gun 2 again: still named for the menu, no longer announced.
    scene.manager->Notify();
    EXPECT_EQ(MainMenuAutonomousStatics::GunToUnlock, 2);
    EXPECT_FALSE(scene.manager->OpenNewGunNotif);

    prefs.SetInt(pk::pk_GameScore, 10);
    scene.manager->Notify();
    // With 10 coins no gun is within reach, and -1 tells the menu that there is none to name.
    EXPECT_EQ(MainMenuAutonomousStatics::GunToUnlock, -1);
}

TEST(LevelEnd, AnAchievementEveryFifthClassicLevelPaysOnceAndOnlyASignedInPlayer) {
    struct Case {
        GameMode mode;
        int progress;
        int index;
        int reward;
    };
    // In classic mode the index is the progress divided by 5, for multiples of 5 below 50: 20
    // gives 4 and 45 gives 9. Other values and modes give -1 and no reward.
    const std::vector<Case> cases = {
        {GameMode::C, 5, 1, 150},   {GameMode::C, 20, 4, 200}, {GameMode::C, 45, 9, 300},
        {GameMode::C, 21, -1, 0},   {GameMode::C, 0, -1, 0},   {GameMode::C, 50, -1, 0},
        {GameMode::C, 1000, -1, 0}, {GameMode::R, 5, -1, 0},   {GameMode::B, 10, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.mode)) + " " + std::to_string(c.progress));
        LevelScene scene(c.mode);
        auto& prefs = engine::Preferences::Get();
        prefs.SetInt(pk::pk_modeClassicLevelsUnlocked, c.progress);
        // This call must leave no trace of a payment, or the signed-in call below would find the
        // achievement already paid.
        scene.manager->Achievements(prefs);
        EXPECT_EQ(TopCanvas::achievementIndex, -1) << "only for a player who has signed in";
        EXPECT_EQ(scene.manager->CompleteAchievementReward, 0);
        prefs.SetInt(pk::pk_PlayerConnect, 1);
        // Begins after the first call, so the log check covers what the signed-in call writes.
        engine::LogCapture log;
        scene.manager->Achievements(prefs);
        EXPECT_EQ(TopCanvas::achievementIndex, c.index);
        EXPECT_EQ(scene.manager->CompleteAchievementReward, c.reward);
        EXPECT_EQ(log.Contains("headsUp: "), c.mode == GameMode::C && c.progress >= 50);
        // The same progress again pays nothing, and index and reward return to their empty values
        // instead of keeping the last ones.
        scene.manager->Achievements(prefs);
        EXPECT_EQ(TopCanvas::achievementIndex, -1) << "paid once";
        EXPECT_EQ(scene.manager->CompleteAchievementReward, 0);
    }
}

// Three-star classic wins at levels 5, 10 and 15, then level 5 once more, each in a run of its own with the save
// carried over: every achievement adds its coins to the bonus of the level that earns it, and the replay pays none.
TEST(LevelEnd, ClassicWinsAtLevelsFiveTenAndFifteenPayEachAchievementOnceAndAReplayNone) {
    struct Win {
        int level;
        int achievementCoins;
    };
    // These three carry the save from one run to the next, as each pass builds a new scene and
    // writes them back before it starts.
    int coins = 0;
    int paid = 0;
    int progress = 0;
    for (const Win& win : {Win{5, 150}, Win{10, 150}, Win{15, 200}, Win{5, 0}}) {
        SCOPED_TRACE(win.level);
        const int before = coins;
        LevelScene scene(GameMode::C, {}, [&] {
            auto& prefs = engine::Preferences::Get();
            prefs.SetInt(pk::pk_PlayerConnect, 1);
            prefs.SetInt(pk::pk_GameScore, coins);
            prefs.SetInt(pk::pk_AchievementRewardsPaid, paid);
            // Puts the player just below the level to be won: 4, 9 and 14 for the first three
            // wins. For the replay of level 5 the maximum keeps the 15 already reached.
            prefs.SetInt(pk::pk_modeClassicLevelsUnlocked, std::max(progress, win.level - 1));
        });
        Thresholds(*scene.manager);
        TopCanvas::LevelIndex = win.level;
        LevelManager::currentScoreCount = 300;
        scene.manager->RunCompleteRoutine("test");
        auto& prefs = engine::Preferences::Get();
        // Read straight after the win, with no frame in between, since the pay is saved inside
        // that call.
        coins = Coins(prefs);
        paid = prefs.GetInt(pk::pk_AchievementRewardsPaid);
        progress = prefs.GetInt(pk::pk_modeClassicLevelsUnlocked);
        // The star pay comes from the reward rules, so the test follows the data. At level 5 it is
        // 375 + 175 = 550, and the achievement's 150 brings the gain to 700.
        const int stars = GameData::Current().rewards.stars[2].Total(win.level);
        EXPECT_EQ(coins - before, stars + win.achievementCoins);

        // The complete panel's two parts add up to the pay, the achievement in the bonus part.
        auto* reader = engine::GameObject::Create("Reader")->AddComponent<FigureReader>();
        LevelManager::EndScoreEvent->Add(reader, &FigureReader::Show);
        scene.manager->RunEndScore(true);
        ASSERT_TRUE(
            scene.harness.RunUntil([&] { return reader->last.total >= static_cast<float>(coins - before); }, 10.0));
        EXPECT_NEAR(reader->last.basic + reader->last.bonus, static_cast<float>(coins - before), 0.01f);
    }
    // One bit for each achievement, at the position of its number: 1, 2 and 3 set bits 1 to 3, and
    // bit 0 stays clear.
    EXPECT_EQ(paid, 0b1110) << "achievements 1, 2 and 3 are kept as paid";
}

// Takes the full route from the scripted service through the controller to the level, where other
// tests call ExtraVideoReward or DoubleRewarded directly.
TEST(LevelEnd, RewardedVideosWatchedToTheEndPayTheLevelThroughTheAdController) {
    LevelScene scene(GameMode::C);
    auto ads = std::make_shared<engine::ScriptedAdsService>(engine::ScriptedAdsSettings{.loadsAtOnce = true});
    engine::Services::UseAds(ads);
    AdsController& controller = AdsController::Get();
    scene.harness.Frame();
    scene.Play();
    LevelManager::BulletsCount = 0;
    scene.manager->RunFailedRoutine("NBL");

    // Watching to the end comes before closing, and closing happens in both cases. The frame
    // afterwards gives the level time to receive a reward.
    const auto watch = [&](int option, bool toTheEnd) {
        controller.ShowRewardedVideoAd(option);
        if (toTheEnd) {
            ads->WatchToEnd();
        }
        ads->CloseShown();
        scene.harness.Frame();
    };
    watch(AdsController::OptionFor(RewardedVideo::ExtraAmmo), false);
    EXPECT_TRUE(LevelControl::isLevelFailed) << "a video closed early pays nothing";
    watch(AdsController::OptionFor(RewardedVideo::ExtraAmmo), true);
    EXPECT_FALSE(LevelControl::isLevelFailed);
    EXPECT_EQ(LevelManager::BulletsCount, 3);

    Thresholds(*scene.manager);
    // One star on this scene's level pays 100 + 5 = 105.
    LevelManager::currentScoreCount = 100;
    scene.manager->RunCompleteRoutine();
    ASSERT_TRUE(scene.harness.RunUntil([] { return engine::Preferences::Get().GetInt(pk::pk_GameScore) > 0; }, 3.0));
    // Option 1 is the doubling video here: the wallet goes from 105 to 210.
    watch(1, true);
    EXPECT_EQ(engine::Preferences::Get().GetInt(pk::pk_GameScore), 2 * 105);
}

TEST(LevelEnd, FeedbackOpensAMailToTheMakersOnlyWhenOnline) {
    for (const bool online : {true, false}) {
        LevelScene scene(GameMode::C);
        auto intents = std::make_shared<engine::RecordingIntentsService>();
        intents->online = online;
        engine::Services::UseIntents(intents);
        scene.manager->feedbackRecipient = "team@example.com";
        scene.manager->feedbackSubject = "Feedback";
        scene.manager->OnGiveFeedback();
        // An assertion, so that opened[0] is not read from an empty list. Offline, no mail may be
        // opened.
        ASSERT_EQ(intents->opened.size(), online ? 1u : 0u);
        if (online) {
            // Searching backwards from position 0 can match just at the start, so this is a prefix
            // test and more text may follow the subject. The @ of the address has to arrive
            // encoded as %40.
            EXPECT_EQ(intents->opened[0].rfind("mailto:team%40example.com?subject=Feedback", 0), 0u);
        }
    }
}

}  // namespace
}  // namespace game
