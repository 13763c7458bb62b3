/*
 * Draws one row of the task panel and passes its claim on to that panel. Build sets up the fixed
 * parts and decides for good whether the row stands for today's task or a kept reward; RefreshUI
 * then reads the engine and fills in everything that depends on progress. Claim does not pay
 * anything itself: it hides the button and calls the panel's ClaimRow, which may replace the row
 * altogether.
 */
#include "game/menu/DailyTaskUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/catalogue/TimedRewardRules.h"
#include "game/core/UiKit.h"
#include "game/menu/DailyTaskEngineInterface.h"
#include "game/menu/MenuEffects.h"
#include "game/menu/MenuPanelKit.h"
#include "game/panels/level/PanelKit.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {

namespace {

constexpr engine::Color kOnline{0.1f, 0.14f, 0.24f, 1.0f};
constexpr engine::Color kPreserved{0.22f, 0.13f, 0.3f, 1.0f};
constexpr engine::Color kClaimedTaskFace{0.07f, 0.09f, 0.12f, 1.0f};
constexpr engine::Color kBarTrack{0.02f, 0.03f, 0.06f, 0.8f};
constexpr engine::Vector2 kBarSize{220.0f, 12.0f};
constexpr engine::Vector2 kBarPosition{50.0f, 0.0f};
constexpr float kTextLeft = -262.0f;
constexpr float kTextWidth = 432.0f;
// The name runs over the whole row: the CLAIM button sits below its line.
constexpr float kNameWidth = 620.0f;

// Tasks without a picture of their own share the crosshair.
const char* IconOf(DailyTaskType task) {
    switch (task) {
        case DailyTaskType::SpinWheelOfFortune3:
            return "retry";
        case DailyTaskType::CoinsSpend5000:
            return "coin";
        case DailyTaskType::PlayLevelsMultiPlayer3:
            return "star";
        case DailyTaskType::BullseyeCenter3:
            return "aim_ring";
        default:
            return "crosshair";
    }
}

// Labels are placed by their middle, so half the width is added to keep every left edge at -262: a
// width of 432 puts the middle at -46, and the name's 620 puts it at 48.
engine::Text* AddLeftLabel(engine::GameObject& row, const char* name, std::string text, float y, float size,
                           engine::Color color, bool bold, float width = kTextWidth) {
    engine::Text* label = panel::AddLabel(row, name, std::move(text), {kTextLeft + width / 2.0f, y}, {width, 36.0f},
                                          size, color, bold, engine::TextAnchor::MiddleLeft);
    label->SetRichText(true);
    // A long task name shrinks to its line rather than run into the CLAIM button.
    label->SetBestFit(true, 16.0f, size);
    return label;
}

}  // namespace

DailyTaskUI* DailyTaskUI::Build(engine::GameObject& parent, DailyTaskEngineInterface& panel, const DailyTaskRule& rule,
                                bool preserved, engine::Vector2 position) {
    // Today's row and the kept rows of one task get the same object name, so the name alone does
    // not tell them apart.
    engine::GameObject* card =
        panel::AddCard(parent, "DailyTask" + std::to_string(static_cast<int>(rule.task)), position, kSize, kOnline);
    auto* row = card->AddComponent<DailyTaskUI>();
    row->panel_ = &panel;
    row->task = rule.task;
    row->customLifeCycle = preserved ? DailyTaskLifeCycle::Preserved : DailyTaskLifeCycle::Online;
    panel::AddIcon(*card, "Icon", IconOf(rule.task), {-310.0f, 0.0f}, 84.0f, panel::kTitle);
    AddLeftLabel(*card, "Name", rule.name, 36.0f, 28.0f, panel::kText, true, kNameWidth);
    row->state_ = AddLeftLabel(*card, "Progress", "", 0.0f, 26.0f, panel::kTitle, true);
    AddLeftLabel(*card, "Reward", Caption(TextId::TaskReward, {DailyTaskEngineInterface::RewardStatement(rule)}),
                 -36.0f, 26.0f, panel::kMuted, false);
    engine::GameObject* track = ui::AddPlaced(*card, "ProgressTrack", {0.5f, 0.5f}, kBarPosition, kBarSize);
    ui::AddImage(*track, kBarTrack)->SetRaycastTarget(false);
    row->bar_ = ui::AddImage(*ui::AddStretched(*track, "ProgressFill"), panel::kTitle);
    row->bar_->SetType(engine::ImageType::Filled);
    row->bar_->SetFillMethod(engine::FillMethod::Horizontal);
    row->bar_->SetRaycastTarget(false);
    // The button's left edge is at 190, clear of the progress and reward texts, which end at 170.
    // Its top is at 13, just under the name's line, which starts at 18.
    row->claimBtn_ = panel::AddButton(*card, "BtnClaim", {272.0f, -18.0f}, {164.0f, 62.0f}, panel::Tone::Go,
                                      Caption(TextId::RewardClaim));
    menueffects::AddPulsingOutline(row->claimBtn_->Owner(), {164.0f, 62.0f});
    row->claimBtn_->onClick.Add(row, &DailyTaskUI::Claim);
    // Needs the state text, bar and button made above, and the task and customLifeCycle set.
    row->RefreshUI();
    return row;
}

void DailyTaskUI::RefreshUI() {
    const PlatformDailyTasks& engine = PlatformDailyTasks::Get();
    const DailyTaskRule* rule = engine.Rule(task);
    if (rule == nullptr) {
        return;
    }
    const bool preserved = customLifeCycle == DailyTaskLifeCycle::Preserved;
    // Only today's row can count as claimed here. Without the test on preserved, claiming today's
    // task would also make its kept rewards look claimed.
    const bool claimed = !preserved && engine.LifeCycle(task) == DailyTaskLifeCycle::Claimed;
    // A kept reward counts as done; today's task shows how far it has got.
    const int progress = preserved || claimed ? rule->goal : std::clamp(engine.Progress(task), 0, rule->goal);
    if (claimed) {
        state_->SetText(Caption(TextId::TaskClaimed));
    } else if (preserved) {
        state_->SetText(Caption(TextId::TaskKept));
    } else {
        state_->SetText(Caption(TextId::TaskProgress, {std::to_string(progress), std::to_string(rule->goal)}));
    }
    // Progress was held between 0 and the goal, so the bar does not overfill: 7 out of 5 counts as
    // 5 and fills it exactly. The lower limit of 1 keeps a goal of 0 from dividing by zero.
    bar_->SetFillAmount(static_cast<float>(progress) / static_cast<float>(std::max(1, rule->goal)));
    // The image is only the fill; its parent is the track, so both disappear together.
    bar_->Owner().Parent()->SetActive(!claimed && !preserved);
    menupanel::TintCardFace(Owner(), claimed ? kClaimedTaskFace : preserved ? kPreserved : kOnline);
    claimBtn_->Owner().SetActive(engine.CanClaim(task, preserved));
}

void DailyTaskUI::Claim() {
    // The hidden button doubles as a lock: a second press that arrives after the first has been
    // taken does nothing.
    if (!claimBtn_->Owner().ActiveSelf()) {
        return;
    }
    claimBtn_->Owner().SetActive(false);
    // This comes last because the panel may destroy this row while it handles the claim.
    panel_->ClaimRow(task, customLifeCycle == DailyTaskLifeCycle::Preserved);
}

}  // namespace game
