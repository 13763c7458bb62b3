/*
 * Shows the reward calendar as a row of cells with a countdown and a claim button, all driven by
 * the shared DailyRewards object. Build makes the cells once; each opening, claim or expired
 * countdown goes through UpdateUI, which reads the calendar again and repaints them. Between
 * those, Update only keeps the countdown text current, with shownSeconds_ remembering what is on
 * screen.
 */
#include "game/menu/DailyRewardsInterface.h"
#include "game/menu/CoinFlight.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StoredTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/catalogue/TimedRewardRules.h"
#include "game/menu/DailyRewardUI.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/RewardPopup.h"
#include "game/timed/DailyRewards.h"

namespace game {

namespace {

constexpr float kCellPitch = 214.0f;

// The day to claim is tested first, and days are numbered from 1, so an availableReward of 0
// matches none. With availableReward 3 and lastReward 2, days 1 and 2 are claimed, 3 is claimable
// and 4 onwards are still to come.
DailyRewardState StateOf(const DailyRewards& calendar, int day) {
    if (day == calendar.availableReward) {
        return DailyRewardState::UNCLAIMED_AVAILABLE;
    }
    return day <= calendar.lastReward ? DailyRewardState::CLAIMED : DailyRewardState::UNCLAIMED_UNAVAILABLE;
}

}  // namespace

DailyRewardsInterface* DailyRewardsInterface::Build(engine::GameObject& root) {
    MainMenuControlCaller* caller = menupanel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.6f);
    engine::GameObject* card = menupanel::AddPanelCard(root, caller, Caption(TextId::MenuDailyRewards),
                                                       &MainMenuControlCaller::BackDailyRewards);
    auto* panel = root.AddComponent<DailyRewardsInterface>();
    const DailyRewards& calendar = DailyRewards::Get();
    const int days = calendar.DayCount();
    for (int day = 1; day <= days; ++day) {
        // Centres the row on the card whatever the number of days. With seven, the middle is day 4
        // at x 0, and days 1 and 7 stand at -642 and 642.
        const float x = (static_cast<float>(day) - (static_cast<float>(days) + 1.0f) / 2.0f) * kCellPitch;
        panel->cells_.push_back(DailyRewardUI::Build(*card, day, *calendar.GetReward(day), {x, 60.0f}));
    }
    panel->textTimeDue_ =
        panel::AddLabel(*card, "TextTimeDue", "", {0.0f, -190.0f}, {1000.0f, 70.0f}, 40.0f, panel::kText, false);
    panel->textTimeDue_->SetRichText(true);
    panel->buttonClaim_ = panel::AddButton(*card, "ButtonClaim", menupanel::kCardForwardPosition,
                                           menupanel::kCardButtonSize, panel::Tone::Go, Caption(TextId::RewardClaim));
    panel->buttonClaim_->onClick.Add(panel, &DailyRewardsInterface::ReceiveRewardNow);
    panel->popup_ = RewardPopup::Build(root);
    return panel;
}

void DailyRewardsInterface::OnEnable() {
    popup_->Hide();
    UpdateUI();
}

void DailyRewardsInterface::Update() { ShowTime(); }

void DailyRewardsInterface::UpdateUI() {
    DailyRewards& calendar = DailyRewards::Get();
    // The check runs before anything is read, so the cells, the button and the time all show the
    // same state of the calendar.
    calendar.CheckRewards();
    for (DailyRewardUI* cell : cells_) {
        cell->SetState(StateOf(calendar, cell->day));
    }
    buttonClaim_->SetInteractable(calendar.availableReward > 0);
    shownSeconds_ = calendar.GetTimeDifference().count();
    WriteTime();
}

void DailyRewardsInterface::ShowTime() {
    const DailyRewards& calendar = DailyRewards::Get();
    const long long left = calendar.GetTimeDifference().count();
    // Update calls this constantly, but the text is written only when the number of seconds has
    // changed. The test also keeps a countdown resting at 0 from calling UpdateUI over and over.
    if (left == shownSeconds_) {
        return;
    }
    if (calendar.availableReward == 0 && left == 0) {
        // The next day has come round while the panel is open.
        UpdateUI();
        return;
    }
    shownSeconds_ = left;
    WriteTime();
}

void DailyRewardsInterface::WriteTime() {
    textTimeDue_->SetText(
        DailyRewards::Get().availableReward > 0
            ? Caption(TextId::CalendarReady)
            : Caption(TextId::CalendarNextIn, {engine::FormatSpan(std::chrono::seconds{shownSeconds_})}));
}

void DailyRewardsInterface::ReceiveRewardNow() {
    DailyRewards& calendar = DailyRewards::Get();
    const int day = calendar.availableReward;
    // The reward is looked up before the claim, because the pop-up must describe the day just paid
    // whatever availableReward holds afterwards.
    const CalendarDay* reward = calendar.GetReward(day);
    // With no reward to pay or a refused claim, the panel is only repainted: no pop-up and no
    // coins.
    if (reward == nullptr || !calendar.ClaimPrize()) {
        UpdateUI();
        return;
    }
    UpdateUI();
    popup_->Show(DailyRewardUI::Statement(*reward), DailyRewardUI::IconOf(*reward));
    CoinFlight::PayToCounter(Owner().Parent(), {}, reward->coins > 0);
}

}  // namespace game
