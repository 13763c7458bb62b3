/*
 * Checks the panels shown around a level: what they display, which buttons they offer and how they
 * follow the level's events. The events are static members of LevelManager, so a panel that stayed
 * subscribed would still be called after its scene has gone. The tests therefore count handlers,
 * or raise the events by hand, after panels are hidden, destroyed or left behind by a scene
 * change. A PanelScene sets up the mode and the manager; scores, waves and hostages are filled in
 * next, and then the panel is placed and given frames to react.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MainMenuStatics.h"
#include "game/core/PreferenceKeys.h"
#include "game/shooting/LevelControl.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using testing::PanelScene;

// How many handlers the panels have on each of the level's events.
std::vector<int> HandlerCounts() {
    // Lists the same eleven events that RaiseEveryEvent raises. An event added here also needs
    // another zero in kNoHandlers, because vectors of different length do not compare equal.
    return {
        LevelManager::LevelInstructionsEvent->HandlerCount(),  LevelManager::BadgePanelEvent->HandlerCount(),
        LevelManager::ShowResultsPanelsEvent->HandlerCount(),  LevelManager::CompleteUIEvent->HandlerCount(),
        LevelManager::EndScoreEvent->HandlerCount(),           LevelManager::ShowFailDataEvent->HandlerCount(),
        LevelManager::ShowWatchVideoDataEvent->HandlerCount(), LevelManager::ShowWeaponUnlockedEvent->HandlerCount(),
        LevelManager::DoubleRewardEvent->HandlerCount(),       LevelManager::ResetDefaultUIStateEvent->HandlerCount(),
        LevelManager::CheckInGameOffersEvent->HandlerCount()};
}

const std::vector<int> kNoHandlers(11, 0);

void RaiseEveryEvent() {
    LevelManager::LevelInstructionsEvent->Raise();
    LevelManager::BadgePanelEvent->Raise(2);
    LevelManager::ShowResultsPanelsEvent->Raise({{1, 1}}, std::string(pk::pk_modeClassicLevelsUnlocked));
    LevelManager::CompleteUIEvent->Raise("interactable");
    // The figures belong together: 480 and 280 add up to 760, and 1520 is that sum doubled.
    LevelManager::EndScoreEvent->Raise(480.0f, 280.0f, 760.0f, 1520, false);
    LevelManager::ShowFailDataEvent->Raise();
    LevelManager::ShowWatchVideoDataEvent->Raise();
    LevelManager::ShowWeaponUnlockedEvent->Raise({}, true);
    LevelManager::DoubleRewardEvent->Raise(1520);
    LevelManager::ResetDefaultUIStateEvent->Raise("interactable", true);
    LevelManager::CheckInGameOffersEvent->Raise();
}

TEST(LevelManagerReferences, TheInstructionDataAreaMakesRoomForTheHostagePicture) {
    for (const auto& [hostages, rightAnchor] : {std::pair{0, 1.0f}, std::pair{2, 0.66f}}) {
        SCOPED_TRACE(hostages);
        PanelScene scene(GameMode::C);
        // Set before the panel is placed, so that the panel finds the count when it lays itself
        // out.
        LevelControl::listAllHostageCount = hostages;
        LevelManagerReferences* refs = PanelScene::References(scene.Place("LevelInstructions_UIP"));
        // Starts from a margin other than 0, so that the check for 0 below proves the panel resets
        // the offset along with the anchor.
        refs->InstructionsDataRect->SetOffsetMax({-40.0f, -40.0f});
        scene.harness.Frame();
        EXPECT_FLOAT_EQ(refs->InstructionsDataRect->AnchorMax().x, rightAnchor);
        EXPECT_FLOAT_EQ(refs->InstructionsDataRect->AnchorMax().y, 1.0f);
        EXPECT_FLOAT_EQ(refs->InstructionsDataRect->OffsetMax().x, 0.0f);
        // The hostage group and picture depend on the count being above 0, while the number text
        // is filled in either way.
        EXPECT_EQ(refs->insGroupTotalHostages->ActiveSelf(), hostages > 0);
        EXPECT_EQ(refs->imgHostageView->ActiveSelf(), hostages > 0);
        EXPECT_EQ(refs->TotalHostagesText->GetText(), std::to_string(hostages));
    }
}

TEST(LevelManagerReferences, TheFiguresOfLevelTwelveWithThreeStarsCountUpTo480And280) {
    PanelScene scene(GameMode::C);
    scene.manager->oneStarScore = 100;
    scene.manager->twoStarScore = 200;
    scene.manager->threeStarScore = 300;
    TopCanvas::LevelIndex = 12;
    // A score equal to the highest threshold is enough for the third star.
    LevelManager::currentScoreCount = 300;
    // Works out the reward figures from the score and the level before RunEndScore passes them on
    // to the panel.
    scene.manager->ComputeEarning();
    LevelManagerReferences* refs = PanelScene::References(scene.Place("LevelComplete_UIP"));
    scene.manager->RunEndScore(true);
    scene.harness.Frames(3);
    // A few frames in, the text must show a value strictly between 0 and the final 480. std::stoi
    // throws on text that does not start with a number, which fails the test as well.
    const int early = std::stoi(refs->RewardBasic->GetText());
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 480) << "the reward is seen counting up";
    scene.harness.RunFor(3.0);
    EXPECT_EQ(refs->RewardBasic->GetText(), "480");
    EXPECT_EQ(refs->BonusScore->GetText(), "280");
}

TEST(LevelManagerReferences, TheResultPanelsNameTheModeBeforeTheLevelNumber) {
    const std::vector<std::pair<GameMode, std::string>> cases = {{GameMode::C, "LEVEL"},
                                                                 {GameMode::R, "RUSH LEVEL"},
                                                                 {GameMode::B, "BONUS LEVEL"},
                                                                 {GameMode::F, "FLOATING LEVEL"},
                                                                 {GameMode::I, "INFINITE LEVEL"}};
    for (const auto& [mode, caption] : cases) {
        SCOPED_TRACE(caption);
        PanelScene scene(mode);
        for (const char* name : {"LevelComplete_UIP", "LevelFail_UIP"}) {
            std::string shown;
            // The argument true takes in inactive children, so a caption is found even while its
            // part of the panel is hidden.
            for (engine::Text* text : scene.Place(name)->GetComponentsInChildren<engine::Text>(true)) {
                if (text->Owner().Name() == "LevelCaption") {
                    shown = text->GetText();
                }
            }
            EXPECT_EQ(shown, caption) << name;
        }
    }
}

// What the text of the object named `name` under `panel` says; empty when there is no such text.
std::string TextNamed(const engine::GameObject* panel, std::string_view name) {
    // Returns the first match. A blank text and a missing one both give an empty string, so a
    // caller that expects "" accepts either.
    for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>(true)) {
        if (text->Owner().Name() == name) {
            return text->GetText();
        }
    }
    return {};
}

TEST(LevelManagerReferences, AnInfiniteLevelEndsAsARunWithTheWaveItReachedAndItsPoints) {
    struct Case {
        GameMode mode;
        const char* panel;
        int score;
        const char* title;
        const char* summary;
    };
    const Case cases[] = {
        {GameMode::I, "LevelComplete_UIP", 89, "RUN COMPLETE!", "WAVE 4 REACHED · 89 POINTS"},
        {GameMode::I, "LevelFail_UIP", 20, "RUN OVER", "WAVE 4 REACHED · 20 OF THE 30 POINTS A STAR NEEDS"},
        // Levels with a last target keep the usual result and say nothing of waves.
        {GameMode::C, "LevelComplete_UIP", 89, "LEVEL COMPLETE!", ""},
        {GameMode::C, "LevelFail_UIP", 20, "LEVEL FAILED", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.mode)) + " " + c.panel);
        PanelScene scene(c.mode);
        scene.manager->oneStarScore = 30;
        // The wave is set for the ordinary mode too, so the empty summary there is due to the mode
        // and not to a missing wave.
        LevelManager::waveIndex = 4;
        LevelManager::currentScoreCount = c.score;
        engine::GameObject* panel = scene.Place(c.panel);
        scene.harness.Frame();
        EXPECT_EQ(TextNamed(panel, "Text"), c.title);
        EXPECT_EQ(TextNamed(panel, "InfiniteRunSummary"), c.summary);
    }
}

TEST(LevelManagerReferences, TheBonusLevelCanBeReplayedAfterTheFirstWinOfTheDayOnly) {
    struct Case {
        GameMode mode;
        int winsToday;
        bool replayShown;
        bool replayUsable;
        bool nextShown;
    };
    // After a second win the replay button stays in view but cannot be pressed. In the ordinary
    // mode it is hidden, and the button for the next level takes its place.
    for (const Case& c : {Case{GameMode::B, 1, true, true, false}, Case{GameMode::B, 2, true, false, false},
                          Case{GameMode::C, 1, false, true, true}}) {
        SCOPED_TRACE(std::string(ToString(c.mode)) + " " + std::to_string(c.winsToday));
        // The count of today's wins is handed over as part of setting up the scene, so it is there
        // before the panel is placed.
        PanelScene scene(c.mode, [&] { engine::Preferences::Get().SetInt(pk::pk_bonusLevelPlayed, c.winsToday); });
        LevelManagerReferences* refs = PanelScene::References(scene.Place("LevelComplete_UIP"));
        EXPECT_EQ(refs->btnReplayBonusLevel->ActiveSelf(), c.replayShown);
        // Being pressable is held by the canvas group and is independent of being shown, as the
        // third case has it hidden yet interactable.
        EXPECT_EQ(refs->btnReplayBonusLevel->GetComponent<engine::CanvasGroup>()->Interactable(), c.replayUsable);
        EXPECT_EQ(refs->btnNextLevel->ActiveSelf(), c.nextShown);
    }
}

TEST(LevelManagerReferences, APanelSwitchedOffOrDestroyedLeavesNoHandlerBehind) {
    PanelScene scene(GameMode::C);
    engine::GameObject* complete = scene.Place("LevelComplete_UIP");
    engine::GameObject* fail = scene.Place("LevelFail_UIP");
    engine::GameObject* instructions = scene.Place("LevelInstructions_UIP");
    // Three panels are placed, and each of these events has one follower among them, so a panel
    // that subscribed twice would show up as 2.
    EXPECT_EQ(LevelManager::EndScoreEvent->HandlerCount(), 1);
    EXPECT_EQ(LevelManager::CheckInGameOffersEvent->HandlerCount(), 1);
    // The results part inside the complete panel follows its own events.
    EXPECT_EQ(LevelManager::ShowResultsPanelsEvent->HandlerCount(), 1);
    EXPECT_FALSE(LevelManager::isSubscribingEvents);

    // Three ways for a panel to go are covered: switched off through its parent, switched off
    // itself, and destroyed.
    complete->Parent()->SetActive(false);
    instructions->SetActive(false);
    engine::Destroy(fail);
    // Destruction is carried out during the frame, so the handlers are counted after it.
    scene.harness.Frame();
    EXPECT_EQ(HandlerCounts(), kNoHandlers);

    // Shown again, a panel is not subscribed again.
    complete->Parent()->SetActive(true);
    EXPECT_EQ(HandlerCounts(), kNoHandlers);
}

TEST(LevelManagerReferences, AfterASceneChangeTheEventsReachNoPanelOfTheOldScene) {
    PanelScene scene(GameMode::C);
    // The scene to change to is empty, so any handler counted afterwards would have to come from
    // the old one.
    scene.harness.Runtime().Scenes().Register(5, "Next", [] {});
    for (const char* name :
         {"LevelInstructions_UIP", "LevelFail_UIP", "LevelComplete_UIP", "LevelResults_UIP", "RewardedVideo_UIP"}) {
        scene.Place(name);
    }
    engine::LoadScene(5);
    scene.harness.Frame();
    EXPECT_EQ(HandlerCounts(), kNoHandlers);
    // Raising the events has no expectation of its own. The test fails here by crashing if a
    // handler still points at a destroyed panel, and the two frames give anything it started the
    // time to run.
    RaiseEveryEvent();
    scene.harness.Frames(2);
}

TEST(LevelManagerReferences, HandlersReachedByAPanelOfAnotherKindDoNothing) {
    // With the tutorial round on, a complete panel would show its tutorial button, so seeing it
    // stay hidden further down means something.
    PanelScene scene(GameMode::C, [] { MainMenuAutonomousStatics::TutorialRound = true; });
    LevelManagerReferences* refs = PanelScene::References(scene.Place("LevelComplete_UIP"));
    // Changes the kind after the panel has been placed, so the handlers are called directly on a
    // panel that has all the parts but the wrong kind.
    refs->gPanel = GamePanels::LevelPause;
    refs->EndScoreEvent(480.0f, 280.0f, 760.0f, 1520, false);
    refs->DoubleRewardEvent(1520);
    refs->CompleteUIEvent("interactable");
    refs->ResetDefaultUIStateEvent("interactable", true);
    refs->ShowWeaponUnlockedPanel({}, true);
    // Waits for counting or delayed steps, so that an effect which merely came late is not taken
    // for none.
    scene.harness.RunFor(2.0);
    EXPECT_EQ(refs->RewardBasic->GetText(), "0");
    EXPECT_TRUE(refs->btn2XReward->ActiveSelf());
    EXPECT_FALSE(refs->TutorialDoneBtnPanel->ActiveSelf());
    EXPECT_FALSE(refs->NotificationPanel->ActiveSelf());
    EXPECT_FALSE(MainMenuAutonomousStatics::AutoPopupWOF);

    // The same calls on a complete panel do what they are for.
    refs->gPanel = GamePanels::LevelComplete;
    refs->EndScoreEvent(480.0f, 280.0f, 760.0f, 1520, false);
    refs->DoubleRewardEvent(1520);
    refs->CompleteUIEvent("interactable");
    refs->ShowWeaponUnlockedPanel({}, true);
    scene.harness.RunFor(2.0);
    EXPECT_EQ(refs->RewardBasic->GetText(), "480");
    EXPECT_FALSE(refs->btn2XReward->ActiveSelf());
    EXPECT_TRUE(refs->TutorialDoneBtnPanel->ActiveSelf());
    EXPECT_TRUE(refs->NotificationPanel->ActiveSelf());
    EXPECT_TRUE(MainMenuAutonomousStatics::AutoPopupWOF);
}

TEST(LevelManagerReferences, InAMatchTheFailAndCompletePanelsHearNoEvents) {
    PanelScene scene(GameMode::M);
    LevelManagerReferences* complete = PanelScene::References(scene.Place("LevelComplete_UIP"));
    LevelManagerReferences* fail = PanelScene::References(scene.Place("LevelFail_UIP"));
    // These are the events of the fail and complete panels, which must not subscribe in this mode
    // at all.
    for (const int handlers :
         {LevelManager::CompleteUIEvent->HandlerCount(), LevelManager::EndScoreEvent->HandlerCount(),
          LevelManager::ShowWeaponUnlockedEvent->HandlerCount(), LevelManager::DoubleRewardEvent->HandlerCount(),
          LevelManager::ResetDefaultUIStateEvent->HandlerCount(), LevelManager::ShowFailDataEvent->HandlerCount(),
          LevelManager::CheckInGameOffersEvent->HandlerCount()}) {
        EXPECT_EQ(handlers, 0);
    }
    // Gives the fail panel a reason it could show, so the empty text at the end proves that the
    // event was not heard.
    scene.manager->tempFailureMsgs.failureReason = "You ran out of bullets";
    RaiseEveryEvent();
    scene.harness.RunFor(2.0);
    EXPECT_EQ(complete->RewardBasic->GetText(), "0");
    EXPECT_EQ(fail->MissionFailReasonText->GetText(), "");
}

TEST(LevelManagerReferences, TheFailPanelLetsOnlyTheOffersStillForSaleBePressed) {
    testing::PanelScene scene(GameMode::C);
    LevelManagerReferences* refs = testing::PanelScene::References(scene.Place("LevelFail_UIP"));
    const std::vector<engine::CanvasGroup*> gunOffers = {refs->_UnlockGunsOfferStore,   refs->_UnlockHMGOfferStore,
                                                         refs->_UnlockHMGPDROfferStore, refs->_OfferDoubleGunsPack,
                                                         refs->_OfferMiniGunsPack,      refs->_OfferEconomyPack};
    // The offers are pressable at first, which shows that the later refusal comes from the stored
    // flag and the event.
    for (engine::CanvasGroup* offer : gunOffers) {
        EXPECT_TRUE(offer->Interactable());
    }
    // Every gun given during the level asks the panel to look again.
    engine::Preferences::Get().SetInt(pk::pk_AllGuns, 1);
    // The flag alone changes nothing on a panel already placed; the event makes it read the
    // preferences again.
    LevelManager::CheckInGameOffersEvent->Raise();
    for (engine::CanvasGroup* offer : gunOffers) {
        EXPECT_FALSE(offer->Interactable());
    }
    // Owning all guns concerns the gun offers, so the offers for ads and levels must stay
    // pressable.
    EXPECT_TRUE(refs->_RemoveAdsOfferStore->Interactable());
    EXPECT_TRUE(refs->_UnlockLevelsOfferStore->Interactable());
}

}  // namespace
}  // namespace game
