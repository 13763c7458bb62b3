/*
 * Runs the state keeper and the menu controller without any panels and records the notices the
 * keeper sends. The controller's object starts inactive, and activating it releases the checks
 * that have been waiting. The tests cover the order of the notices, a second run begun during the
 * wait, and calls made after the controller has been destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataProblems.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuControlCaller.h"

namespace game {
namespace {

using Keeper = MainMenuAutonomous;

// Listens to every notification of the state keeper beside the controller, in the order they arrive.
class Recorder : public engine::Component {
public:
    std::vector<std::string> heard;

    // The recorder subscribes on its own account, so it still hears a notice when no controller
    // exists, which is what the test after the controller's destruction needs.
    void Listen() {
        Keeper::MMStartEvent->Add(this, &Recorder::StartUp);
        Keeper::RefreshCoinsEvent->Add(this, &Recorder::Coins);
        Keeper::CheckIfAllLevelsPurchasedEvent->Add(this, &Recorder::AllLevels);
        Keeper::CheckModeLocksEvent->Add(this, &Recorder::ModeLocks);
        Keeper::CheckGunOffersEvent->Add(this, &Recorder::GunOffers);
        Keeper::CheckInMenuOffersEvent->Add(this, &Recorder::MenuOffers);
        Keeper::CheckWeaponsSystemEvent->Add(this, &Recorder::Weapons);
    }

private:
    void StartUp() { heard.emplace_back("start"); }
    void Coins() { heard.emplace_back("coins"); }
    void AllLevels() { heard.emplace_back("all levels"); }
    void ModeLocks() { heard.emplace_back("mode locks"); }
    void GunOffers() { heard.emplace_back("gun offers"); }
    void MenuOffers() { heard.emplace_back("menu offers"); }
    void Weapons() { heard.emplace_back("weapons"); }
};

// A bare keeper and controller with no panels, the controller held back until the test lets it wake.
class MainMenuBus : public ::testing::Test {
protected:
    // The catalogue is loaded before the keeper or controller exists, and the recorder listens
    // before the keeper is created, so even a notice raised too early would be caught.
    MainMenuBus() {
        engine::DataProblems problems;
        GameData::Current() = GameData::Load(SHARPSHOT_DATA_DIR, problems);
        TopCanvas::hasGameStarted = true;
        recorder = engine::GameObject::Create("Recorder")->AddComponent<Recorder>();
        recorder->Listen();
        keeper = engine::GameObject::Create("Keeper")->AddComponent<Keeper>();
        controlObject = engine::GameObject::Create("Control");
        // Switched off before the controller is added, because a component added to an active
        // object would wake at once and end the wait.
        controlObject->SetActive(false);
        controlObject->AddComponent<MainMenuControl>();
    }

    testsupport::SceneHarness harness;
    Recorder* recorder = nullptr;
    Keeper* keeper = nullptr;
    engine::GameObject* controlObject = nullptr;
};

TEST_F(MainMenuBus, ChecksWaitForTheControllerThenArriveInStartOrderBeforeTheStartUp) {
    harness.Frames(10);
    EXPECT_TRUE(recorder->heard.empty()) << "nothing is raised before the controller listens";

    controlObject->SetActive(true);
    harness.Frames(3);
    // The mode locks are heard twice, before and after the check of all levels, and the start-up
    // comes last. The comparison is exact, so adding or moving a check in the keeper means
    // changing this list.
    const std::vector<std::string> expected{"coins",      "mode locks",  "all levels", "mode locks",
                                            "gun offers", "menu offers", "weapons",    "start"};
    EXPECT_EQ(recorder->heard, expected);
    EXPECT_TRUE(InstanceOf<MainMenuControl>()->initSetupDone);
}

TEST_F(MainMenuBus, ARunOfTheChecksWhileTheFirstStillWaitsStartsUpOnce) {
    // Two runs are now waiting for the same controller. The checks may repeat, but the start-up
    // may not, so only that notice is counted.
    keeper->RestartChecks();
    controlObject->SetActive(true);
    harness.Frames(3);
    EXPECT_EQ(std::count(recorder->heard.begin(), recorder->heard.end(), "start"), 1);
}

TEST_F(MainMenuBus, AfterTheControllerIsGoneRaisesAndPressesDoNothing) {
    controlObject->SetActive(true);
    harness.Frames(3);
    engine::Destroy(controlObject);
    // The frame lets the destruction finish, including the removal of the controller's handlers,
    // before they are counted.
    harness.Frame();
    EXPECT_EQ(InstanceOf<MainMenuControl>(), nullptr);
    EXPECT_FALSE(MainMenuControl::HasSubscribed());
    EXPECT_EQ(Keeper::MMStartEvent->HandlerCount(), 1) << "only the recorder is left";

    recorder->heard.clear();
    // The two calls differ: the coin refresh waits for a controller and so is never heard, while
    // the direct raise reaches the recorder at once. Only the latter appears in the list.
    keeper->RefreshGameCoins();
    Keeper::CheckModeLocksEvent->Raise();
    auto* bus = engine::GameObject::Create("Bus")->AddComponent<MainMenuControlCaller>();
    bus->onMainPlayBtn();
    bus->OnClickLevel(1);
    bus->ExitButton();
    harness.Frames(3);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"mode locks"})
        << "a deferred notice waits for a controller that will not come";

    // With the keeper gone too, the last press finds neither object. It has no expectation of its
    // own: returning without a crash is the result.
    engine::Destroy(&keeper->Owner());
    harness.Frame();
    EXPECT_EQ(InstanceOf<Keeper>(), nullptr);
    bus->PrivacyPolicy();
}

}  // namespace
}  // namespace game
