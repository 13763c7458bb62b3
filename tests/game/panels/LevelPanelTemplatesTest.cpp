/*
 * Places the level's panels from their template library into a bare level scene and checks what a
 * player would meet there: no error lines in the log, a handler behind each button, and video
 * buttons that ask for the right reward. Each case builds its own PanelScene. In the video tests
 * the scripted ads service goes in first, the level's state is set next, and only then is the
 * panel placed and its button pressed, so the checks follow one path from the level's state
 * through AdsController to the ad on show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "ScriptedAdsService.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/AdsController.h"
#include "game/shooting/LevelControl.h"

namespace game {
namespace {

using testing::PanelScene;

TEST(LevelPanelTemplates, EveryPanelIsBuiltWholeWithItsKindAndNoButtonWithoutAnAction) {
    struct Case {
        const char* name;
        // Empty for templates with no GamePanels value to compare; for those the kind check is
        // skipped, while the log and button checks still run.
        std::optional<GamePanels> kind;
    };
    const std::vector<Case> cases = {
        {"LevelInstructions_UIP", GamePanels::LevelInstructions},
        {"LevelPause_UIP", GamePanels::LevelPause},
        {"LevelFail_UIP", GamePanels::LevelFail},
        {"LevelComplete_UIP", GamePanels::LevelComplete},
        {"LevelResults_UIP", GamePanels::LevelResults},
        {"RewardedVideo_UIP", GamePanels::RewardedVideo},
        {"LevelCompleteMultiPlayer_UIP", std::nullopt},
        {"LevelPauseMultiPlayer_UIP", std::nullopt},
        {"LevelFailMultiPlayer_UIP", std::nullopt},
        {"GameEnding", std::nullopt},
        {"NotEnoughCoins", std::nullopt},
        {"CompleteEffects", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        PanelScene scene(GameMode::C);
        ASSERT_TRUE(scene.library.Has(c.name));
        engine::GameObject* panel = scene.Place(c.name);
        // Half a second of frames lets errors raised after placing reach the captured log too, not
        // just those from the placing itself.
        scene.harness.RunFor(0.5);
        // Searching for "rror" catches both "Error" and "error" without folding case.
        for (const std::string& line : log.Lines()) {
            EXPECT_EQ(line.find("rror"), std::string::npos) << line;
        }
        if (c.kind) {
            const LevelManagerReferences* refs = PanelScene::References(panel);
            ASSERT_NE(refs, nullptr);
            EXPECT_EQ(refs->gPanel, *c.kind);
        }
        for (const engine::Button* button : panel->GetComponentsInChildren<engine::Button>(true)) {
            EXPECT_TRUE(button->onClick.HasHandlers()) << button->Owner().Name();
        }
    }
}

// Continuing a lost level is a rewarded video whose reward matches the loss; a missed target score is final.
TEST(LevelPanelTemplates, TheContinueVideoOfTheFailPanelPaysWhatTheLossNeeds) {
    struct Case {
        const char* code;
        // Empty means the loss is final, so the continue button has to be hidden.
        std::optional<RewardedVideo> reward;
    };
    // A loss with code TUp, for example, must offer ExtraTime, and pressing the button must leave
    // the controller's Option at OptionFor(ExtraTime).
    for (const Case& c : {Case{"TUp", RewardedVideo::ExtraTime}, Case{"NBL", RewardedVideo::ExtraAmmo},
                          Case{"HKd", RewardedVideo::ExtraTimeOnHostage}, Case{"TNA", std::nullopt}}) {
        SCOPED_TRACE(c.code);
        PanelScene scene(GameMode::C);
        auto ads = std::make_shared<engine::ScriptedAdsService>(engine::ScriptedAdsSettings{.loadsAtOnce = true});
        engine::Services::UseAds(ads);
        AdsController::Get();
        // Adds one blank entry per failure type in enum order, ending with HostageKilled, before
        // the level is lost.
        for (int type = 0; type <= static_cast<int>(FailureType::HostageKilled); ++type) {
            scene.manager->failureMsgsIcons.push_back({static_cast<FailureType>(type), {}, "", "", ""});
        }
        scene.Play();
        // The level is lost before the panel is placed, so the panel comes up with the loss
        // already known.
        scene.manager->RunFailedRoutine(c.code);
        engine::GameObject* panel = scene.Place("LevelFail_UIP");
        engine::Button* watch = panel->Find("Card/Buttons/BtnContinueVideo")->GetComponent<engine::Button>();
        EXPECT_EQ(watch->Owner().ActiveSelf(), c.reward.has_value());
        // With no reward the button is hidden, so there is nothing to press and the case ends
        // here.
        if (!c.reward) {
            continue;
        }
        ASSERT_TRUE(watch->Press());
        EXPECT_EQ(AdsController::Get().Option, AdsController::OptionFor(*c.reward));
        EXPECT_EQ(ads->Showing(), engine::AdFormat::Rewarded);
        // The video is watched to its end before it is closed; the two frames after that give the
        // level time to take the reward and clear its failed flag.
        ads->WatchToEnd();
        ads->CloseShown();
        scene.harness.Frames(2);
        EXPECT_FALSE(LevelControl::isLevelFailed) << "the level goes on";
    }
}

TEST(LevelPanelTemplates, TheVideoOfferShowsWhatItGivesAndAsksForTheAutoShotVideo) {
    PanelScene scene(GameMode::C);
    auto ads = std::make_shared<engine::ScriptedAdsService>(engine::ScriptedAdsSettings{.loadsAtOnce = true});
    engine::Services::UseAds(ads);
    AdsController::Get();
    // The message is stored before the panel is placed, and its last two texts are the ones
    // expected below as title and icon text.
    scene.manager->tempFailureMsgs = {FailureType::AutoShoot, {}, "", "MORE AUTO-SHOTS?", "+3 auto-shots"};
    engine::GameObject* panel = scene.Place("RewardedVideo_UIP");
    scene.harness.Frame();
    const LevelManagerReferences* refs = PanelScene::References(panel);
    EXPECT_EQ(refs->WatchVideoTitleText->GetText(), "MORE AUTO-SHOTS?");
    EXPECT_EQ(refs->WatchVideoIconText->GetText(), "+3 auto-shots");
    ASSERT_TRUE(panel->Find("Card/WatchSlot/BtnWatchVideo")->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(ads->Showing(), engine::AdFormat::Rewarded);
    EXPECT_EQ(AdsController::Get().Option, AdsController::OptionFor(RewardedVideo::AutoShootPowerUp));
}

}  // namespace
}  // namespace game
