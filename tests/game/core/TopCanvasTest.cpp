/*
 * Exercises the TopCanvas component from its first frame on: stored defaults, repair of damaged
 * values, removal of later copies, day-long bonuses, the loading panel, sound levels and
 * achievements. The fixture wires one component to a hidden panel and a slider, and the harness
 * then advances frames and the clock under the test's control. Preferences and the static
 * multipliers are shared state, so tests that loop over cases clear the save or build a new
 * harness for each. Values meant to be present at launch are stored before the first frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SceneHarness.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/LocalGameService.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/DayLongBonus.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"

namespace game {
namespace {

namespace keys = PreferenceKeys;
using engine::GameObject;

// The harness is a member, so it is constructed before the constructor body creates any object,
// and as the first member it is destroyed last. The pointers do not own what they point to.
class TopCanvasTest : public ::testing::Test {
protected:
    TopCanvasTest() {
        GameObject* object = GameObject::Create("TopCanvas");
        panel = GameObject::Create("LoadingPanel", object);
        panel->SetActive(false);
        slider = GameObject::Create("Bar", panel)->AddComponent<engine::Slider>();
        // The bar gains about 1 per second in the loading test, so a maximum of 4 makes filling
        // take about four seconds.
        slider->SetMaxValue(4.0f);
        root = object->AddComponent<TopCanvas>();
        root->LoadingPanel = panel;
        root->loadingSlider = slider;
    }

    engine::PreferenceStore& prefs() { return engine::Preferences::Get(); }

    testsupport::SceneHarness harness;
    GameObject* panel = nullptr;
    engine::Slider* slider = nullptr;
    TopCanvas* root = nullptr;
};

TEST_F(TopCanvasTest, FirstFrameStoresDefaultsOnlyWhenAbsent) {
    // Stored before the first frame, so it stands for a player's own setting that the default must
    // not overwrite.
    prefs().SetFloat(keys::pk_SoundVolume, 0.3f);
    harness.Frame();
    EXPECT_EQ(InstanceOf<TopCanvas>(), root);
    EXPECT_EQ(prefs().GetInt(keys::pk_TutorialComplete), 1);
    EXPECT_EQ(prefs().GetFloat(keys::pk_BGMVolume), 1.0f);
    EXPECT_EQ(prefs().GetFloat(keys::pk_SoundVolume), 0.3f);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(root->bulletTransform, &root->GetTransform());
}

// A save can hold what the game never writes (damaged, or edited by hand): a volume that is not a finite float, or
// negative coins. The first frame puts each right and says so in one line; sound values are left alone.
TEST(TopCanvasSaveTest, FirstFrameReplacesDamagedVolumesAndNegativeCoins) {
    struct Case {
        const char* what;
        std::function<void(engine::PreferenceStore&)> store;
        float music;
        float effects;
        int coins;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Each case starts from an effects volume of 0.3 and then applies its change. In the infinite
    // case the effects volume goes back to 1.0, while in the others 0.3 must survive. A music
    // volume of 0.0 is a valid choice and stays.
    const std::vector<Case> cases = {
        {"nan", [&](auto& p) { p.SetFloat(keys::pk_BGMVolume, nan); }, 1.0f, 0.3f, 0},
        {"infinite", [&](auto& p) { p.SetFloat(keys::pk_SoundVolume, -infinity); }, 1.0f, 1.0f, 0},
        {"not a float", [](auto& p) { p.SetString(keys::pk_BGMVolume, "loud"); }, 1.0f, 0.3f, 0},
        {"negative coins", [](auto& p) { p.SetInt(keys::pk_GameScore, -5); }, 1.0f, 0.3f, 0},
        {"sound values",
         [](auto& p) {
             p.SetFloat(keys::pk_BGMVolume, 0.0f);
             p.SetInt(keys::pk_GameScore, 7);
         },
         0.0f, 0.3f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::SceneHarness harness;
        auto& prefs = engine::Preferences::Get();
        prefs.SetFloat(keys::pk_SoundVolume, 0.3f);
        c.store(prefs);
        GameObject::Create("TopCanvas")->AddComponent<TopCanvas>();
        // Capturing starts after the component is added and just before the frame, so the count
        // covers what the first frame logs.
        engine::LogCapture log;
        harness.Frame();
        // Only the case with sound values stores 7 coins, which is why that number marks the one
        // case that must log nothing.
        EXPECT_EQ(log.Lines().size(), c.coins == 7 ? 0u : 1u);
        EXPECT_EQ(prefs.GetFloat(keys::pk_BGMVolume), c.music);
        EXPECT_EQ(prefs.GetFloat(keys::pk_SoundVolume), c.effects);
        EXPECT_EQ(prefs.GetInt(keys::pk_GameScore), c.coins);
    }
}

TEST_F(TopCanvasTest, ALaterCopyRemovesItselfButStillWritesTheFlags) {
    harness.Frame();
    // Clears what the first component wrote, so the flags found afterwards can only have come from
    // the copy.
    prefs().DeleteAll();
    GameObject* copy = GameObject::Create("TopCanvas copy");
    copy->AddComponent<TopCanvas>();
    // A raw pointer could not tell that its object is gone, whereas this reference tests false
    // once the copy is destroyed.
    engine::Ref<GameObject> copyRef = copy;
    harness.Frame();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(InstanceOf<TopCanvas>(), root);
    EXPECT_EQ(prefs().GetInt(keys::pk_TutorialComplete), 1) << "the copy writes the flag before it goes";
    EXPECT_EQ(prefs().GetFloat(keys::pk_BGMVolume), 1.0f);
}

TEST_F(TopCanvasTest, AmmoMultiplierFromTheDaysPowerUps) {
    struct Case {
        int doubleAmmo;
        int tripleAmmo;
        int expected;
    };
    // With both bonuses on, the triple one wins: the result is 3, not 6. A stored 2 is not a set
    // flag, so the multiplier stays at 1.
    for (const Case& c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{0, 1, 3}, Case{1, 1, 3}, Case{2, 0, 1}}) {
        prefs().DeleteAll();
        // A value of 1 is granted the way a claim is, as double ammo is limited to a day. Other
        // values are written straight into the flag.
        if (c.doubleAmmo == 1) {
            GrantForADay(prefs(), DayLongBonus::DoubleAmmo);
        } else {
            prefs().SetInt(keys::pk_DoubleAmmoToday, c.doubleAmmo);
        }
        prefs().SetInt(keys::pk_3xAmmoToday, c.tripleAmmo);
        root->SetAmmoMultiplier();
        EXPECT_EQ(TopCanvas::ammoMultiplier.Get(), c.expected) << c.doubleAmmo << "/" << c.tripleAmmo;
    }
}

// A bonus claimed for a day lasts exactly a day, however the clock or the save is changed in between.
TEST_F(TopCanvasTest, DayLongBonusesEndADayAfterTheirClaim) {
    using std::chrono::hours;
    using std::chrono::seconds;
    struct Case {
        const char* what;
        seconds after;
        bool on;
    };
    // The end itself is excluded: one second before 24 hours the bonus still counts, and at
    // exactly 24 hours it is over. A clock earlier than the claim also ends it, so turning the
    // clock back cannot stretch a bonus.
    const Case cases[] = {
        {"just claimed", seconds{0}, true},
        {"a second short of a day", hours{24} - seconds{1}, true},
        {"a day later", hours{24}, false},
        {"the clock set back past the claim", -hours{2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs().DeleteAll();
        GrantForADay(prefs(), DayLongBonus::DoubleAmmo);
        GrantForADay(prefs(), DayLongBonus::DoubleCoins);
        harness.Clock().Jump(c.after);
        root->SetAmmoMultiplier();
        EXPECT_EQ(TopCanvas::ammoMultiplier.Get(), c.on ? 2 : 1);
        EXPECT_EQ(TopCanvas::coinMultiplier.Get(), c.on ? 2 : 1);
        // Undoes the jump, so that each case makes its claim at the same starting time.
        harness.Clock().Jump(-c.after);
    }
    // The clock is back at the moment of the last claim, when the bonus would still be on. Only
    // the unreadable end time makes the multiplier 1.
    prefs().SetInt(keys::pk_DoubleCoinsToday, 1);
    prefs().SetString(keys::pk_DoubleCoinsUntil, "tomorrow");
    root->SetAmmoMultiplier();
    EXPECT_EQ(TopCanvas::coinMultiplier.Get(), 1) << "a damaged end is over";
}

TEST_F(TopCanvasTest, LoadingPanelStaysUpUntilABackgroundTickFindsTheBarFull) {
    harness.Frame();
    root->ShowLoadingPanel(true);
    root->ShowLoadingPanel(true);  // showing twice must not speed the bar up
    EXPECT_TRUE(panel->ActiveSelf());
    harness.RunFor(1.0);
    EXPECT_NEAR(slider->Value(), 1.0f, 0.03f);
    EXPECT_NEAR(root->GetTransform().LocalPosition().x, 5.0f, 0.2f) << "the moved placement follows the bar, clamped";
    harness.RunFor(2.8);
    // 3.8 seconds have passed here, and the bar has not yet reached its maximum of 4.
    EXPECT_TRUE(panel->ActiveSelf()) << "the background tick at 2 s found the bar short of full";
    // Runs on to 6.1 seconds, which leaves time for a background tick after the bar has filled,
    // since filling alone does not hide the panel.
    harness.RunFor(2.3);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(slider->Value(), slider->MinValue());
    // Both repeating calls must have stopped, or they would go on moving the bar and changing
    // pictures behind a hidden panel.
    EXPECT_FALSE(root->IsInvoking("UpdateSlider"));
    EXPECT_FALSE(root->IsInvoking("ShowNextBG"));
}

TEST_F(TopCanvasTest, BackgroundPicturesCycleInOrderOrAtRandom) {
    auto* image = GameObject::Create("Background", panel)->AddComponent<engine::Image>();
    root->LoadingBGImg = image;
    root->ShowNextBG();  // no pictures yet: nothing happens
    root->useSpriteArray = true;
    for (const char* name : {"a", "b", "c"}) {
        root->sprites.emplace_back(name, nullptr, engine::Sprite::Region{});
    }
    std::vector<std::string> shown;
    // Four calls over three pictures show the wrap from the last one back to the first.
    for (int i = 0; i < 4; ++i) {
        root->ShowNextBG();
        shown.push_back(image->GetSprite().Name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "a"}));
    root->random = true;
    // Random picks may repeat, so the loop checks only that each one comes from the list and
    // expects no particular order.
    for (int i = 0; i < 20; ++i) {
        root->ShowNextBG();
        const std::string name = image->GetSprite().Name();
        EXPECT_TRUE(name == "a" || name == "b" || name == "c") << name;
    }
}

TEST_F(TopCanvasTest, MusicAndEffectsTakeTheirSharesOfTheStoredVolumes) {
    engine::LogCapture log;
    // The first frame stores the default music volume of 1.0, from which the 0.2 below is worked
    // out.
    harness.Frame();
    auto* music = GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    root->SetMusicVolume(music);
    // Music has to ignore the listener, because the effects volume is set on the listener and
    // would otherwise scale the music too.
    EXPECT_TRUE(music->IgnoreListenerVolume());
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f) << "first launch: music at a fifth of the stored 1.0";
    EXPECT_TRUE(log.Contains("setvolume 0.2"));
    prefs().SetFloat(keys::pk_SoundVolume, 0.4f);
    root->SetSFXVolume();
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.2f) << "effects at half the stored volume";
}

TEST_F(TopCanvasTest, MusicFadeStepsTowardsItsGoalAndStopsWithItsSource) {
    harness.Frame();
    auto* music = GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    music->SetVolume(0.0f);
    // The fade ends at 0.1, which is 0.5 times 0.2. From silence, that takes ten steps of 0.01.
    root->StartCoroutine(root->MusicLevelcontrol(music, 0.5f, 0.2f));
    harness.Frame();
    EXPECT_NEAR(music->Volume(), 0.01f, 1e-6f) << "one step of a hundredth per run";
    harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(music->Volume(), 0.1f);
    // A fade that has reached its goal must end its routine, not keep running at a constant
    // volume.
    EXPECT_EQ(harness.Runtime().Routines().ActiveCount(), 0u);

    GameObject* gone = GameObject::Create("Gone");
    auto* doomed = gone->AddComponent<engine::AudioSource>();
    root->StartCoroutine(root->MusicLevelcontrol(doomed, 1.0f, 1.0f));
    // The source disappears while its fade is still pending, so the routine has to notice this
    // before touching the volume again.
    engine::Destroy(gone);
    harness.Frames(3);
    EXPECT_EQ(harness.Runtime().Routines().ActiveCount(), 0u) << "a fade whose source is gone ends quietly";
}

// A level that earned an achievement unlocks it on the service, only while signed in and only for an index of the
// tables; an index past them (a damaged save, 50 levels and more) unlocks nothing.
TEST_F(TopCanvasTest, AnEarnedAchievementIsUnlockedOnlyWhileSignedInAndOnlyForAnIndexOfTheTables) {
    const std::vector<std::string> ids = {"a0", "a1", "a2"};
    auto service = std::make_shared<engine::LocalGameService>(engine::LocalGameServiceSettings{
        .playerName = "Ace", .fails = false, .delaySeconds = 0.0, .achievements = ids});
    engine::Services::UseGames(service);
    // The service and the component get the same ids, so an index into this table names the same
    // achievement on both sides.
    root->achievementsString = ids;
    root->GooglePlayGamesRewards = {100, 150, 150};
    harness.Frame();
    auto shown = std::make_shared<std::vector<engine::AchievementState>>();
    // A local class cannot use the function's local variables, so the shared vector is handed to
    // it as a member.
    struct View final : engine::AchievementsView {
        std::shared_ptr<std::vector<engine::AchievementState>> into;
        void Open(std::vector<engine::AchievementState> states) override { *into = std::move(states); }
    };
    auto view = std::make_shared<View>();
    view->into = shown;
    service->UseAchievementsView(view);
    // Asks the component to show the achievements, which makes the service pass their states to
    // the view, and reduces them to one flag per id.
    auto unlocked = [&] {
        root->ShowAchievements();
        std::vector<bool> result;
        for (const engine::AchievementState& state : *shown) {
            result.push_back(state.Unlocked());
        }
        return result;
    };

    // Reported while signed out, so index 1 must still be locked after signing in.
    TopCanvas::achievementIndex = 1;
    root->ReportProgressAcheivements();
    root->GPGSignIN();
    ASSERT_TRUE(harness.RunUntil(
        [&] {
            // The short sleep lets real time pass between checks, giving work on another thread a
            // chance to finish before the limit of 10.0 is used up.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return root->GPG_signedIn;
        },
        10.0));
    EXPECT_EQ(unlocked(), (std::vector<bool>{true, false, false})) << "only signing in's own, reported before: dropped";

    // 3 is the first index past the three ids. The valid index comes last, to show that the
    // refused ones do not block it. The third achievement stays locked, so an index that is too
    // large is not pulled back to the last entry.
    for (const int index : {-1, 3, 10, 1}) {
        TopCanvas::achievementIndex = index;
        root->ReportProgressAcheivements();
    }
    EXPECT_EQ(unlocked(), (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace game
