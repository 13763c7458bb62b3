/*
 * Runs the wheel of fortune's menu panel as a view over a WheelOfFortune, which holds the stage,
 * the angle and the prize. Clicks and the video reward event change that round, and Update steps
 * it each frame, then copies its angle, prize and stage into the wheel, the texts and the buttons.
 * Claiming writes the prize to Preferences and sends coins towards the counter. BuildWheelPanel
 * lays out the parts and fills the component's public pointers. Colours, labels and rules all come
 * from the same sector list in GameData, so their order has to agree.
 */
#include "game/menu/WheelPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/FrameDemand.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/core/UiKit.h"
#include "game/menu/CoinFlight.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/WheelGraphic.h"
#include "game/services/AdsController.h"
#include "game/timed/WheelOfFortune.h"

namespace game {
namespace {

using Stage = WheelOfFortune::Stage;

// The claim button waits a moment after the stop, so the player sees where the wheel landed before taking it.
constexpr float kClaimDelaySeconds = 1.0f;
constexpr float kWheelSize = 680.0f;
constexpr engine::Vector2 kWheelCentre{-380.0f, 0.0f};
// The sector pictures sit this far out from the hub, as a share of the wheel's radius.
constexpr float kLabelReach = 0.6f;
// Centre of the prize and button column. In the card's coordinates the wheel spans x from -720 to
// -40 (-380 ± 340), and a 760 wide text centred here begins at 20, so the two halves stay clear of
// each other.
constexpr float kColumnX = 400.0f;
constexpr engine::Vector2 kActionButtonSize{480.0f, 130.0f};
constexpr engine::Vector2 kActionButtonPosition{kColumnX, -230.0f};

// How one prize is presented: title and disclaimer go beside the wheel, icon and colour are used
// both there and on the sector. The sector caption is read only for prizes that CoinsOf gives no
// amount for; the others show their number.
struct PrizeLook {
    FreeSpinRewardType prize;
    TextId title;
    TextId disclaimer;
    TextId sector;
    const char* icon;
    engine::Color color;
};

// One row per prize, found by its prize value, so row order is free except for the first, which
// LookOf falls back to. The coin rows share their captions and icon and differ only in colour; the
// amount is filled in from CoinsOf.
constexpr PrizeLook kLooks[] = {
    {FreeSpinRewardType::coins50,
     TextId::WheelCoins,
     TextId::WheelCoinsDisclaimer,
     TextId::WheelCoins,
     "coin",
     {0.96f, 0.62f, 0.16f, 1.0f}},
    {FreeSpinRewardType::coins100,
     TextId::WheelCoins,
     TextId::WheelCoinsDisclaimer,
     TextId::WheelCoins,
     "coin",
     {0.85f, 0.33f, 0.18f, 1.0f}},
    {FreeSpinRewardType::coins150,
     TextId::WheelCoins,
     TextId::WheelCoinsDisclaimer,
     TextId::WheelCoins,
     "coin",
     {0.93f, 0.5f, 0.12f, 1.0f}},
    {FreeSpinRewardType::coins180,
     TextId::WheelCoins,
     TextId::WheelCoinsDisclaimer,
     TextId::WheelCoins,
     "coin",
     {0.78f, 0.24f, 0.3f, 1.0f}},
    {FreeSpinRewardType::scarL,
     TextId::WheelScarL,
     TextId::WheelScarLDisclaimer,
     TextId::WheelSectorScarL,
     "crosshair",
     {0.2f, 0.45f, 0.85f, 1.0f}},
    {FreeSpinRewardType::none,
     TextId::WheelNothing,
     TextId::WheelNothingDisclaimer,
     TextId::WheelSectorNothing,
     "cross",
     {0.32f, 0.36f, 0.44f, 1.0f}},
    {FreeSpinRewardType::extraSpin,
     TextId::WheelExtraSpin,
     TextId::WheelExtraSpinDisclaimer,
     TextId::WheelSectorExtraSpin,
     "retry",
     {0.2f, 0.62f, 0.34f, 1.0f}},
    {FreeSpinRewardType::ammo2xSession,
     TextId::WheelDoubleAmmo,
     TextId::WheelDoubleAmmoDisclaimer,
     TextId::WheelSectorDoubleAmmo,
     "ammo",
     {0.55f, 0.28f, 0.75f, 1.0f}},
};

// A prize without a row gets the first row's look instead of failing, so a newly added prize needs
// its own row or it will show a coin picture.
const PrizeLook& LookOf(FreeSpinRewardType prize) {
    for (const PrizeLook& look : kLooks) {
        if (look.prize == prize) {
            return look;
        }
    }
    return kLooks[0];
}

// Passes the amount to the caption only when the prize is worth coins: 50 coins gives the caption
// the argument "50", while a prize of 0 coins uses the caption as it stands.
std::string Title(FreeSpinRewardType prize, TextId id) {
    const int coins = WheelOfFortune::CoinsOf(prize);
    return coins > 0 ? Caption(id, {std::to_string(coins)}) : Caption(id);
}

std::string SectorText(FreeSpinRewardType prize) {
    const int coins = WheelOfFortune::CoinsOf(prize);
    return coins > 0 ? std::to_string(coins) : Caption(LookOf(prize).sector);
}

void Show(engine::Button* button, bool shown) {
    if (button != nullptr) {
        button->Owner().SetActive(shown);
    }
}

}  // namespace

// The round takes its rules from the same catalogue entry that BuildWheelPanel reads its sectors
// from, so the prize under the pointer matches the picture there.
WheelPanel::WheelPanel() : round_(std::make_unique<WheelOfFortune>(GameData::Current().timed.wheel)) {}

// Defined here because the header only forward-declares WheelOfFortune, and unique_ptr needs the
// complete type to delete it.
WheelPanel::~WheelPanel() = default;

void WheelPanel::Awake() { AdsController::ExtraRewardEvent->Add(this, &WheelPanel::OnVideoReward); }

// The labels are all built at the hub's centre, so they have to be spread out once here before the
// first Update.
void WheelPanel::Start() {
    ShowIdle();
    PlaceSectors();
    ButtonStates();
}

// Unsubscribes first, so a video reward arriving later cannot call into a destroyed panel. Claim
// returns false when there is nothing to pay, and the counter is then left alone.
void WheelPanel::OnDestroy() {
    AdsController::ExtraRewardEvent->Remove(this, &WheelPanel::OnVideoReward);
    // Closed while turning or before the claim: the spin has been counted, so its prize is paid.
    round_->FinishNow(1.0f / 60.0f);
    if (round_->Claim(engine::Preferences::Get())) {
        CoinFlight::PayToCounter(nullptr, {});
    }
}

// Picks a random entry of the rules' start speeds; with an empty list the upper bound becomes 1,
// not 0. A refused spin changes nothing on the panel.
void WheelPanel::OnClickSpin() {
    const int speeds = static_cast<int>(round_->Rules().startSpeeds.size());
    if (!round_->Spin(engine::Random::Range(0, speeds > 0 ? speeds : 1))) {
        return;
    }
    // The claim delay starts afresh for each spin; without this, time left from the previous stop
    // would show the claim button at once.
    stoppedFor_ = 0.0f;
    ButtonStates();
}

void WheelPanel::OnClickClaim() {
    // Read before claiming, so the coin flight is chosen by the prize being claimed, whatever
    // Claim does to the round.
    const FreeSpinRewardType prize = round_->PrizeUnderPointer();
    if (!round_->Claim(engine::Preferences::Get())) {
        return;
    }
    const bool paysCoins = WheelOfFortune::CoinsOf(prize) > 0 ||
                           (prize == FreeSpinRewardType::scarL && round_->Rules().ownedScarLCoins > 0);
    CoinFlight::PayToCounter(Owner().Parent(), {rewardX, rewardY}, paysCoins);
    ShowIdle();
    ButtonStates();
}

// Only asks for the video. The spin itself is granted in OnVideoReward, once the reward event
// arrives.
void WheelPanel::OnClickVideoSpin() {
    if (!round_->VideoSpinOffered()) {
        return;
    }
    AdsController::Get().ShowRewardedVideoAd(AdsController::OptionFor(RewardedVideo::ExtraSpin));
}

// The event carries the purpose of the rewarded video, so rewards meant for other features are
// ignored here.
void WheelPanel::OnVideoReward(RewardedVideo purpose) {
    if (purpose != RewardedVideo::ExtraSpin) {
        return;
    }
    round_->GrantVideoSpin();
    ShowIdle();
    ButtonStates();
}

void WheelPanel::Update() {
    // Real frame time: a menu slowed or held by something else must not keep the wheel turning for ever.
    const float frame = engine::Time::UnscaledDeltaTime();
    // Taken before the step: while the round is Ready the prize is not written, which keeps the
    // text set by ShowIdle. In the other stages the prize beside the wheel follows the pointer
    // frame by frame.
    const Stage before = round_->CurrentStage();
    round_->Step(frame);
    if (round_->CurrentStage() == Stage::Turning) {
        engine::FrameDemand::KeepFullRate();
    }
    if (round_->CurrentStage() == Stage::Stopped) {
        stoppedFor_ += frame;
    }
    if (before != Stage::Ready) {
        ShowPrize(round_->PrizeUnderPointer());
    }
    PlaceSectors();
    ButtonStates();
}

void WheelPanel::ShowPrize(FreeSpinRewardType prize) {
    const PrizeLook& look = LookOf(prize);
    if (txtReward != nullptr) {
        txtReward->SetText(Title(prize, look.title));
    }
    if (txtDisclaimer != nullptr) {
        // Only this disclaimer takes an argument, the coins the rules set for an already owned
        // ScarL.
        txtDisclaimer->SetText(look.disclaimer == TextId::WheelScarLDisclaimer
                                   ? Caption(look.disclaimer, {std::to_string(round_->Rules().ownedScarLCoins)})
                                   : Caption(look.disclaimer));
    }
    if (imgReward != nullptr) {
        imgReward->SetSprite(engine::SpriteRegistry::Find(look.icon));
        imgReward->SetColor(look.color);
    }
    if (claimText != nullptr) {
        claimText->SetText(Caption(prize == FreeSpinRewardType::none ? TextId::WheelTryAgain : TextId::WheelClaim));
    }
}

void WheelPanel::ShowIdle() {
    if (txtReward != nullptr) {
        txtReward->SetText(Caption(round_->FreeSpinReady() ? TextId::WheelSpinFree : TextId::WheelVideoSpin));
    }
    if (txtDisclaimer != nullptr) {
        txtDisclaimer->SetText(Caption(TextId::WheelHint));
    }
    if (imgReward != nullptr) {
        imgReward->SetSprite(engine::SpriteRegistry::Find("gift"));
        imgReward->SetColor(engine::Color::White());
    }
}

// Moves the labels without rotating them, so they stay upright while the disc is redrawn at the
// new angle. Angles run clockwise from the top, hence sine for x and cosine for y. With 8 sectors
// at angle 0, label 0 has its middle at 22.5 degrees and a reach of 340 * 0.6 = 204, which puts it
// at about (78, 188).
void WheelPanel::PlaceSectors() {
    const float angle = round_->Wheel().Angle();
    if (wheel != nullptr) {
        wheel->SetAngle(angle);
    }
    // The floor of 1 avoids dividing by zero when there are no labels.
    const float width = 360.0f / static_cast<float>(std::max<std::size_t>(1, sectorLabels.size()));
    const float reach = kWheelSize * 0.5f * kLabelReach;
    for (std::size_t i = 0; i < sectorLabels.size(); ++i) {
        const float middle = (angle + width * (static_cast<float>(i) + 0.5f)) * std::numbers::pi_v<float> / 180.0f;
        engine::RectTransform::Of(*sectorLabels[i])
            .SetAnchoredPosition({reach * std::sin(middle), reach * std::cos(middle)});
    }
}

// The spin, video and claim buttons share one position and size, so their conditions must stay
// mutually exclusive or they would overlap. Back shows only in Ready.
void WheelPanel::ButtonStates() {
    const Stage stage = round_->CurrentStage();
    Show(SpinWheelBtn, round_->FreeSpinReady());
    Show(WatchAdToSpinAgainBtn, round_->VideoSpinOffered());
    Show(ClaimRewardBtn, stage == Stage::Stopped && stoppedFor_ >= kClaimDelaySeconds);
    Show(SpinWheelPanelBackBtn, stage == Stage::Ready);
}

void BuildWheelPanel(engine::GameObject& root) {
    MainMenuControlCaller* caller = menupanel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.75f);
    engine::GameObject* card = panel::AddMainCard(root, {1640.0f, 860.0f}, {0.0f, -60.0f});
    auto* view = root.AddComponent<WheelPanel>();
    view->rewardX = kColumnX;
    // The flight starts in canvas units while the card sits 60 below the centre, so a height of
    // 120 on the card becomes 60 here. Moving the card means changing this too.
    view->rewardY = 120.0f - 60.0f;

    engine::GameObject* disc = ui::AddPlaced(*card, "Wheel", {0.5f, 0.5f}, kWheelCentre, {kWheelSize, kWheelSize});
    view->wheel = disc->AddComponent<WheelGraphic>();
    view->wheel->SetRaycastTarget(false);
    // Colour and label are added in the same pass, so index i means the same sector in both lists.
    for (const FreeSpinRewardType prize : GameData::Current().timed.wheel.sectors) {
        view->wheel->sectorColors.push_back(LookOf(prize).color);
        engine::GameObject* label = ui::AddPlaced(*disc, "Sector", {0.5f, 0.5f}, {}, {170.0f, 130.0f});
        panel::AddIcon(*label, "SectorIcon", LookOf(prize).icon, {0.0f, 26.0f}, 58.0f);
        panel::AddLabel(*label, "SectorText", SectorText(prize), {0.0f, -30.0f}, {170.0f, 50.0f}, 36.0f,
                        engine::Color::White(), true);
        view->sectorLabels.push_back(label);
    }

    panel::AddTitle(*card, Caption(TextId::WheelTitle), {kColumnX, 330.0f}, 760.0f, 72.0f);
    view->imgReward = panel::AddIcon(*card, "RewardIcon", "gift", {kColumnX, 165.0f}, 150.0f);
    view->txtReward =
        panel::AddLabel(*card, "RewardTitle", "", {kColumnX, 40.0f}, {760.0f, 90.0f}, 64.0f, panel::kTitle, true);
    view->txtDisclaimer = panel::AddLabel(*card, "RewardDisclaimer", "", {kColumnX, -70.0f}, {660.0f, 120.0f}, 34.0f,
                                          panel::kText, false);
    view->txtDisclaimer->SetWrap(true);

    view->SpinWheelBtn = panel::AddButton(*card, "BtnSpin", kActionButtonPosition, kActionButtonSize, panel::Tone::Go,
                                          Caption(TextId::WheelSpin), "retry");
    view->SpinWheelBtn->onClick.Add(view, &WheelPanel::OnClickSpin);
    view->WatchAdToSpinAgainBtn = panel::AddButton(*card, "BtnSpinAgain", kActionButtonPosition, kActionButtonSize,
                                                   panel::Tone::Video, Caption(TextId::WheelVideoSpin), "video");
    view->WatchAdToSpinAgainBtn->onClick.Add(view, &WheelPanel::OnClickVideoSpin);
    view->ClaimRewardBtn = panel::AddButton(*card, "BtnClaim", kActionButtonPosition, kActionButtonSize,
                                            panel::Tone::Go, Caption(TextId::WheelClaim));
    // Kept so that ShowPrize can switch the caption between claiming and trying again.
    view->claimText = view->ClaimRewardBtn->Owner().GetComponentInChildren<engine::Text>(true);
    view->ClaimRewardBtn->onClick.Add(view, &WheelPanel::OnClickClaim);
    view->SpinWheelPanelBackBtn =
        menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::BackSpinButton, "BtnBack", {kColumnX, -355.0f},
                                {300.0f, 96.0f}, panel::Tone::Back, Caption(TextId::MenuBack));
}

}  // namespace game
