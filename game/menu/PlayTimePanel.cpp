/*
 * Runs the play-time reward's panel: every frame it reads the reward and sets countdown, texts and
 * buttons from it, and a press on the claim button pays it. The panel holds no state of its own
 * about the reward, so what it shows cannot drift from what PlayTimeReward reports. The builder
 * fills in the pointers, and the refresh tests each part for null before using it.
 */
#include "game/menu/PlayTimePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/menu/CoinFlight.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/timed/PlayTimeReward.h"

namespace game {
namespace {

constexpr engine::Vector2 kClaimFrom{0.0f, -170.0f};

// Made anew for every use from the current game data, so no old copy is kept between frames or
// between a refresh and a press.
PlayTimeReward Reward() { return PlayTimeReward(GameData::Current().timed.playTime); }

}  // namespace

// The labels are built empty, so they are filled here without waiting for an update.
void PlayTimePanel::Start() { GetPlayTime(); }

void PlayTimePanel::Update() { GetPlayTime(); }

void PlayTimePanel::GetPlayTime() {
    const PlayTimeReward reward = Reward();
    // Read once and used for all parts below, so texts, effect and buttons agree within one
    // refresh.
    const bool claimable = reward.Claimable();
    const std::string coins = std::to_string(reward.Coins());
    if (textTime != nullptr) {
        textTime->SetText(reward.CountdownText());
    }
    if (message != nullptr) {
        // The cast cuts to whole minutes and does not round: 330 seconds reads as 5.
        message->SetText(
            claimable ? Caption(TextId::PlayTimeReady)
                      : Caption(TextId::PlayTimeMessage, {std::to_string(static_cast<int>(reward.Seconds() / 60.0))}));
    }
    if (ClaimTxt != nullptr) {
        // Three states in order: already taken, ready to take, still counting; the last two name
        // the coins.
        ClaimTxt->SetText(reward.Claimed() ? Caption(TextId::PlayTimeClaimed)
                          : claimable      ? Caption(TextId::PlayTimeClaim, {coins})
                                           : Caption(TextId::PlayTimeReward, {coins}));
    }
    if (claimBtn != nullptr) {
        claimBtn->SetInteractable(claimable);
    }
    if (readyEffect != nullptr) {
        readyEffect->Owner().SetActive(claimable);
    }
    if (closeBtn != nullptr) {
        // The opposite of the claim button: whenever one can be pressed to leave the panel, the
        // other cannot.
        closeBtn->Owner().SetActive(!claimable);
    }
}

void PlayTimePanel::ClaimPlayTimeReward() {
    // Claim decides whether anything is paid. When it refuses, no coins fly and the panel stays
    // open.
    if (!Reward().Claim(engine::Preferences::Get())) {
        return;
    }
    // The flight is started on the panel's parent, because the panel itself is closed right after.
    CoinFlight::PayToCounter(Owner().Parent(), kClaimFrom);
    if (caller != nullptr) {
        caller->BackPlayTime();
    }
}

void BuildPlayTimePanel(engine::GameObject& root) {
    MainMenuControlCaller* caller = menupanel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.75f);
    engine::GameObject* card = panel::AddMainCard(root, {980.0f, 660.0f}, {0.0f, -40.0f});
    auto* view = root.AddComponent<PlayTimePanel>();
    // Needed by the claim, which closes the panel through the same caller as the close button.
    view->caller = caller;
    panel::AddTitle(*card, Caption(TextId::PlayTimeTitle), {0.0f, 245.0f}, 860.0f, 72.0f);
    panel::AddIcon(*card, "Clock", "time", {-300.0f, 95.0f}, 130.0f);
    view->readyEffect = panel::AddIcon(*card, "Ready", "gift", {300.0f, 95.0f}, 130.0f);
    view->textTime = panel::AddLabel(*card, "Countdown", "", {0.0f, 95.0f}, {440.0f, 150.0f}, 110.0f, panel::kTitle);
    // Keeps the large countdown on one line.
    view->textTime->SetWrap(false);
    view->message = panel::AddLabel(*card, "Message", "", {0.0f, -40.0f}, {820.0f, 110.0f}, 36.0f, panel::kText, false);
    view->message->SetWrap(true);
    view->claimBtn =
        panel::AddButton(*card, "BtnClaimPlayTime", {0.0f, -170.0f}, {520.0f, 120.0f}, panel::Tone::Go, "", "coin");
    // The button is made with an empty caption; its own text is picked up here so that the refresh
    // can change it with the state.
    view->ClaimTxt = view->claimBtn->Owner().GetComponentInChildren<engine::Text>(true);
    view->claimBtn->onClick.Add(view, &PlayTimePanel::ClaimPlayTimeReward);
    view->closeBtn =
        menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::BackPlayTime, "BtnClose", {0.0f, -280.0f},
                                {280.0f, 84.0f}, panel::Tone::Back, Caption(TextId::PlayTimeClose));
}

}  // namespace game
