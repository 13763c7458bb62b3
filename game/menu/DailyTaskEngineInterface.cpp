/*
 * Lists the daily tasks and the rewards kept from earlier days, and carries out the claims made
 * from their rows. PlanRows turns the task engine's state into a sorted plan, and ReInitUI throws
 * away the old rows and builds new ones from it. While the panel is enabled it listens to two
 * engine events: TasksChanged rebuilds the rows, and RewardClaimed leaves the paid amount in
 * paid_. A claim travels from the row to ClaimRow and on to the engine, and ClaimRow then reads
 * paid_ to choose what the pop-up says.
 */
#include "game/menu/DailyTaskEngineInterface.h"
#include "game/menu/CoinFlight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StoredTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/catalogue/TimedRewardRules.h"
#include "game/core/EnumNames.h"
#include "game/core/UiKit.h"
#include "game/menu/DailyTaskUI.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"
#include "game/menu/RewardPopup.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {

namespace {

constexpr engine::Vector2 kListSize{1540.0f, 512.0f};
constexpr float kTaskRowPitch = 128.0f;
constexpr float kTaskColumnPitch = 770.0f;

struct RowPlan {
    const DailyTaskRule* rule = nullptr;
    bool preserved = false;
    // 0 can be claimed now, 1 still to do, 2 done for today: the player sees first what pays.
    int order = 1;
};

// Each task with a rule gives one row for today and one more for each reward kept from before. A
// task claimed today with two claimable kept rewards gives one row of order 2 and two of order 0,
// so its rows end up apart in the list.
std::vector<RowPlan> PlanRows(const PlatformDailyTasks& engine) {
    std::vector<RowPlan> plans;
    for (int index = 0; index < Count<DailyTaskType>; ++index) {
        const auto task = static_cast<DailyTaskType>(index);
        const DailyTaskRule* rule = engine.Rule(task);
        if (rule == nullptr) {
            continue;
        }
        const bool claimed = engine.LifeCycle(task) == DailyTaskLifeCycle::Claimed;
        plans.push_back({rule, false, engine.CanClaim(task, false) ? 0 : claimed ? 2 : 1});
        for (int kept = 0; kept < engine.Preserved(task); ++kept) {
            plans.push_back({rule, true, engine.CanClaim(task, true) ? 0 : 1});
        }
    }
    // The sort must be stable: rows of equal order keep their task order, so they do not swap
    // places from one rebuild to the next.
    std::stable_sort(plans.begin(), plans.end(), [](const RowPlan& a, const RowPlan& b) { return a.order < b.order; });
    return plans;
}

// Coins that were really paid decide the picture before the rule does, so that it agrees with the
// amount in the pop-up's text.
const char* PopupIcon(const DailyTaskRule& rule, bool paidCoins) {
    if (paidCoins) {
        return "coin";
    }
    switch (rule.reward) {
        case TaskReward::TripleAmmo:
            return "ammo";
        case TaskReward::InfiniteTime:
            return "infinity";
        case TaskReward::ScarL:
            return "gun_ScarL";
        default:
            return "coin";
    }
}

}  // namespace

DailyTaskEngineInterface* DailyTaskEngineInterface::Build(engine::GameObject& root) {
    MainMenuControlCaller* caller = menupanel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.6f);
    engine::GameObject* card =
        menupanel::AddPanelCard(root, caller, Caption(TextId::MenuDailyTasks), &MainMenuControlCaller::BackDailyTasks);
    auto* panel = root.AddComponent<DailyTaskEngineInterface>();
    engine::GameObject* list = ui::AddPlaced(*card, "DailyTasksGroup", {0.5f, 0.5f}, {0.0f, 0.0f}, kListSize);
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    panel->rowsGroup_ = ui::AddPlaced(*list, "Rows", {0.5f, 1.0f}, {0.0f, 0.0f}, kListSize);
    // The pivot sits on the top edge, so a longer list grows downwards and its first rows stay at
    // the top of the view.
    engine::RectTransform::Of(*panel->rowsGroup_).SetPivot({0.5f, 1.0f});
    scroll->SetContent(&engine::RectTransform::Of(*panel->rowsGroup_));
    panel->textTimeToGo_ =
        panel::AddLabel(*card, "TextTimeToGo", "", {170.0f, -330.0f}, {820.0f, 70.0f}, 36.0f, panel::kText, false);
    panel->textTimeToGo_->SetRichText(true);
    panel->popup_ = RewardPopup::Build(root);
    return panel;
}

std::string DailyTaskEngineInterface::RewardStatement(const DailyTaskRule& rule) {
    switch (rule.reward) {
        case TaskReward::TripleAmmo:
            return Caption(TextId::RewardTripleAmmo);
        case TaskReward::InfiniteTime:
            return Caption(TextId::RewardInfiniteTime);
        case TaskReward::ScarL:
            return Caption(TextId::RewardGun, {"Scar-L"});
        case TaskReward::Coins:
            break;
    }
    return Caption(TextId::RewardCoins, {std::to_string(rule.amount)});
}

// The listeners added here are removed in OnDisable, so a shut panel does not rebuild its rows;
// opening it reads everything afresh instead.
void DailyTaskEngineInterface::OnEnable() {
    PlatformDailyTasks::TasksChanged->Add(this, &DailyTaskEngineInterface::OnTasksChanged);
    PlatformDailyTasks::RewardClaimed->Add(this, &DailyTaskEngineInterface::OnRewardClaimed);
    popup_->Hide();
    // A cycle that ran out while the panel was shut starts before the rows are read.
    PlatformDailyTasks::Get().CheckTimeDifference();
    ReInitUI();
}

void DailyTaskEngineInterface::OnDisable() {
    PlatformDailyTasks::TasksChanged->Remove(this, &DailyTaskEngineInterface::OnTasksChanged);
    PlatformDailyTasks::RewardClaimed->Remove(this, &DailyTaskEngineInterface::OnRewardClaimed);
}

void DailyTaskEngineInterface::Update() { ShowTime(PlatformDailyTasks::Get().TimeToGo()); }

void DailyTaskEngineInterface::ShowTime(std::chrono::seconds timeToGo) {
    // shownSeconds_ starts at -1, which no real countdown matches, so the first time is written.
    if (timeToGo.count() == shownSeconds_) {
        return;
    }
    shownSeconds_ = timeToGo.count();
    textTimeToGo_->SetText(Caption(TextId::TasksNewIn, {engine::FormatSpan(timeToGo)}));
}

// Pointers to rows do not outlive this call: every old row is destroyed, even if its task has not
// changed.
void DailyTaskEngineInterface::ReInitUI() {
    for (DailyTaskUI* row : rows_) {
        engine::Destroy(&row->Owner());
    }
    rows_.clear();
    const std::vector<RowPlan> plans = PlanRows(PlatformDailyTasks::Get());
    // Adding 1 before halving rounds an odd count up to a full line. Seven or eight rows need 4
    // lines, 512 high, which just fills the view; nine need 5 lines, 640 high, and the list
    // scrolls.
    const float height = std::max(kListSize.y, static_cast<float>((plans.size() + 1) / 2) * kTaskRowPitch);
    engine::RectTransform::Of(*rowsGroup_).SetSizeDelta({kListSize.x, height});
    // Two columns, filled from the top of the list.
    for (std::size_t index = 0; index < plans.size(); ++index) {
        const float x = (index % 2 == 0 ? -0.5f : 0.5f) * kTaskColumnPitch;
        // Positions are measured from the middle of the group. At a height of 512 the first two
        // rows stand at y 192, with x -385 and 385, and the next two at y 64.
        const float y = height / 2.0f - (static_cast<float>(index / 2) + 0.5f) * kTaskRowPitch;
        rows_.push_back(DailyTaskUI::Build(*rowsGroup_, *this, *plans[index].rule, plans[index].preserved, {x, y}));
    }
}

void DailyTaskEngineInterface::ClaimRow(DailyTaskType task, bool preserved) {
    PlatformDailyTasks& engine = PlatformDailyTasks::Get();
    // Emptied first, so that anything found in it afterwards came from this claim. OnRewardClaimed
    // has to fill it before Claim returns.
    paid_.clear();
    if (!engine.Claim(task, preserved)) {
        // The row hid its button before calling here, so after a refusal the rebuild is what
        // brings back a button that still applies.
        ReInitUI();
        return;
    }
    // An empty paid_ means no coins were reported, and the pop-up then names the reward from the
    // rule.
    const bool paidCoins = !paid_.empty();
    if (const DailyTaskRule* rule = engine.Rule(task)) {
        popup_->Show(paidCoins ? Caption(TextId::RewardCoins, {paid_}) : RewardStatement(*rule),
                     PopupIcon(*rule, paidCoins));
    }
    CoinFlight::PayToCounter(Owner().Parent(), {}, paidCoins);
}

void DailyTaskEngineInterface::OnTasksChanged() { ReInitUI(); }

void DailyTaskEngineInterface::OnRewardClaimed(std::string paid) { paid_ = std::move(paid); }

}  // namespace game
