/*
 * Runs a repeating cycle of daily tasks whose progress, claims and unclaimed rewards live in the
 * preferences, while the cycle's start is also held in memory. Credits and claims first call
 * CheckTimeDifference, so a cycle that has run out is closed before they act on it, and a
 * once-a-second poll closes it when nothing else does. Closing turns each finished but unclaimed
 * task into one preserved reward, clears the day's marks and starts a new cycle. Listeners hear of
 * changes through static events.
 */
#include "game/timed/PlatformDailyTasks.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StoredTime.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RunSingleton.h"
#include "game/core/TopCanvas.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using std::chrono::seconds;

// The bonus day runs from 0 to 6 and then wraps.
constexpr int kBonusDays = 7;

#ifdef NDEBUG
constexpr bool kTasksHonourDebugTime = false;
#else
constexpr bool kTasksHonourDebugTime = true;
#endif

// Rule finds an entry by the task's enum number, so the catalogue must list the tasks in enum
// order.
const std::vector<DailyTaskRule>& Rules() { return GameData::Current().timed.tasks; }

engine::PreferenceStore& Prefs() { return engine::Preferences::Get(); }

}  // namespace

PlatformDailyTasks& PlatformDailyTasks::Get() {
    if (PlatformDailyTasks* live = Instance->Get()) {
        return *live;
    }
    engine::GameObject* object = engine::GameObject::Create("PlatformDailyTasks");
    return *object->AddComponent<PlatformDailyTasks>();
}

void PlatformDailyTasks::Awake() {
    if (!TakeRunSingleton(*this, Instance)) {
        return;
    }
    LoadDefaultPrefsKeys();
}

void PlatformDailyTasks::Start() {
    // A cycle that ran out while the game was closed is settled here, before polling begins.
    CheckTimeDifference();
    StartCoroutine(UpdateCall());
}

void PlatformDailyTasks::OnDestroy() { ReleaseRunSingleton(*this, Instance); }

engine::Clock::TimePoint PlatformDailyTasks::Now() const {
    return std::chrono::floor<seconds>(engine::Clock::Current().UtcNow());
}

seconds PlatformDailyTasks::Elapsed() const {
    const seconds debug = kTasksHonourDebugTime
                              ? engine::ParseSpan(Prefs().GetString(pk::pk_theDebugTimePrefsKey)).value_or(seconds{0})
                              : seconds{0};
    // Flooring keeps a clock set back by under a second negative, -0.5 s becoming -1 s, so
    // CheckTimeDifference still notices it. An unreadable debug span counts as zero.
    return std::chrono::floor<seconds>(Now() - lastDailyTaskTime) + debug;
}

void PlatformDailyTasks::LoadDefaultPrefsKeys() {
    engine::PreferenceStore& prefs = Prefs();
    const engine::PreferenceTransaction transaction(prefs);
    if (prefs.GetString(pk::pk_theDebugTimePrefsKey).empty()) {
        prefs.SetString(pk::pk_theDebugTimePrefsKey, engine::FormatSpan(seconds{0}));
    }
    const std::string stored = prefs.GetString(pk::pk_theLastTimePrefsKey);
    const std::optional<engine::DateTime> start = engine::ParseDateStamp(stored);
    if (start) {
        lastDailyTaskTime = engine::Clock::FromDateTime(*start);
        currentState = DailyTaskState::InTimeline;
        return;
    }
    // An empty value is a first run and starts a cycle without a warning.
    if (!stored.empty()) {
        // Unreadable, it could never end: the tasks would stay locked for good. The cycle starts over now.
        engine::Log::Warning("The daily tasks' cycle start \"" + stored + "\" cannot be read; a new cycle starts now");
    }
    lastDailyTaskTime = Now();
    prefs.SetString(pk::pk_theLastTimePrefsKey, engine::FormatDateStamp(engine::Clock::ToDateTime(lastDailyTaskTime)));
    currentState = DailyTaskState::InTimeline;
}

// Exactly TheLifeSpan still belongs to the cycle: TimeToGo already shows zero, and the reset comes
// one second later.
void PlatformDailyTasks::CheckTimeDifference() {
    const seconds elapsed = Elapsed();
    if (elapsed < seconds{0}) {
        // The clock was set back past the cycle's start: the cycle goes on from now rather than lasting longer
        // than a day, and what was claimed today stays claimed.
        engine::Log::Warning("The daily tasks' cycle started in the future; it goes on from now");
        lastDailyTaskTime = Now();
        Prefs().SetString(pk::pk_theLastTimePrefsKey,
                          engine::FormatDateStamp(engine::Clock::ToDateTime(lastDailyTaskTime)));
    } else if (elapsed > TheLifeSpan) {
        ResetDailyTaskNow();
        return;
    }
    currentState = DailyTaskState::InTimeline;
    AnalyzeTaskValues(false);
}

void PlatformDailyTasks::ResetDailyTaskNow() {
    engine::PreferenceStore& prefs = Prefs();
    {
        const engine::PreferenceTransaction transaction(prefs);
        currentState = DailyTaskState::NotInTimeline;
        // This reads the life-cycle marks, so it has to run before they are deleted below;
        // otherwise a claimed task would look Online and could be preserved as well.
        AnalyzeTaskValues(true);
        for (const DailyTaskRule& rule : Rules()) {
            prefs.DeleteKey(pk::DailyTaskLifeCycleKey(rule.task));
        }
        prefs.SetInt(pk::pk_3xAmmoToday, 0);
        prefs.SetInt(pk::pk_InfiniteTimeDay, 0);
        // Left in place, a debug offset longer than the life span would end the new cycle at once.
        prefs.SetString(pk::pk_theDebugTimePrefsKey, engine::FormatSpan(seconds{0}));
        // However long the game was closed, one new cycle starts, from now.
        lastDailyTaskTime = Now();
        prefs.SetString(pk::pk_theLastTimePrefsKey,
                        engine::FormatDateStamp(engine::Clock::ToDateTime(lastDailyTaskTime)));
        const int day = prefs.GetInt(pk::pk_bonusDay);
        // Day 5 becomes 6, 6 becomes 0, and a damaged value such as -2 or 9 also becomes 0.
        prefs.SetInt(pk::pk_bonusDay, day >= 0 && day < kBonusDays - 1 ? day + 1 : 0);
        prefs.SetInt(pk::pk_bonusLevelPlayed, 0);
        currentState = DailyTaskState::InTimeline;
    }
    engine::Log::Info("Daily tasks: a new cycle, bonus day " + std::to_string(prefs.GetInt(pk::pk_bonusDay)));
    TopCanvas::SetAmmoMultiplier();
    checkAllModes->Raise();
    TasksChanged->Raise();
}

// Caps saved progress to 0..goal, which needs a goal that is not negative. With a goal of 10, a
// saved 14 becomes 10; closing the day then adds one preserved reward if the task is unclaimed,
// and sets progress to 0.
void PlatformDailyTasks::AnalyzeTaskValues(bool closingTheDay) {
    engine::PreferenceStore& prefs = Prefs();
    for (const DailyTaskRule& rule : Rules()) {
        const std::string progressKey = pk::DailyTaskHeadPrefsKey(rule.task);
        const int progress = std::clamp(prefs.GetInt(progressKey), 0, rule.goal);
        prefs.SetInt(progressKey, progress);
        if (closingTheDay) {
            if (progress >= rule.goal && LifeCycle(rule.task) == DailyTaskLifeCycle::Online) {
                AddToCounter(prefs, pk::DailyTaskPreservedPrefsKey(rule.task), 1);
            }
            prefs.SetInt(progressKey, 0);
        }
    }
}

// Unlike Get, this does not create the component: with no live instance the credit is dropped.
void PlatformDailyTasks::Credit(DailyTaskType task, int value) {
    if (PlatformDailyTasks* live = Instance->Get()) {
        live->UpdateTaskKeys(task, value);
    }
}

void PlatformDailyTasks::UpdateTaskKeys(DailyTaskType task, int value) {
    const DailyTaskRule* rule = Rule(task);
    if (rule == nullptr || value <= 0) {
        return;
    }
    // Any overdue reset comes first, so the value counts toward the new cycle instead of being
    // wiped with the old one.
    CheckTimeDifference();
    if (LifeCycle(task) == DailyTaskLifeCycle::Online) {
        AddToCounter(Prefs(), pk::DailyTaskHeadPrefsKey(task), value);
    }
    // Trims an overshoot: progress 4 plus 3 against a goal of 5 is saved as 7, then cut to 5.
    AnalyzeTaskValues(false);
    TasksChanged->Raise();
}

const DailyTaskRule* PlatformDailyTasks::Rule(DailyTaskType task) const {
    const auto index = static_cast<std::size_t>(ToUnderlying(task));
    return IsDefined(task) && index < Rules().size() ? &Rules()[index] : nullptr;
}

int PlatformDailyTasks::Progress(DailyTaskType task) const {
    const DailyTaskRule* rule = Rule(task);
    return rule == nullptr ? 0 : std::clamp(Prefs().GetInt(pk::DailyTaskHeadPrefsKey(task)), 0, rule->goal);
}

int PlatformDailyTasks::Preserved(DailyTaskType task) const {
    return std::max(0, Prefs().GetInt(pk::DailyTaskPreservedPrefsKey(task)));
}

DailyTaskLifeCycle PlatformDailyTasks::LifeCycle(DailyTaskType task) const {
    // A missing key or any number but 1 reads as Online. Claim stores the enum's own number, so
    // Claimed must remain 1 to be recognised.
    return Prefs().GetInt(pk::DailyTaskLifeCycleKey(task)) == 1 ? DailyTaskLifeCycle::Claimed
                                                                : DailyTaskLifeCycle::Online;
}

bool PlatformDailyTasks::CanClaim(DailyTaskType task, bool preserved) const {
    const DailyTaskRule* rule = Rule(task);
    // Once today's task is claimed, its preserved rewards wait for the next cycle too.
    if (rule == nullptr || LifeCycle(task) == DailyTaskLifeCycle::Claimed) {
        return false;
    }
    return preserved ? Preserved(task) > 0 : Progress(task) >= rule->goal;
}

// Answers from the saved state without checking the clock, so a cycle that has just run out still
// counts until it is closed.
bool PlatformDailyTasks::AnyClaimable() const {
    return std::any_of(Rules().begin(), Rules().end(), [this](const DailyTaskRule& rule) {
        return CanClaim(rule.task, false) || CanClaim(rule.task, true);
    });
}

bool PlatformDailyTasks::Claim(DailyTaskType task, bool preserved) {
    // If the cycle ends here, today's finished task moves to the preserved rewards and a claim for
    // today returns false.
    CheckTimeDifference();
    if (!CanClaim(task, preserved)) {
        return false;
    }
    const DailyTaskRule& rule = *Rule(task);
    engine::PreferenceStore& prefs = Prefs();
    {
        const engine::PreferenceTransaction transaction(prefs);
        if (preserved) {
            // The task stays Online, so several preserved rewards can be claimed in a row. With
            // two preserved and today's goal met, taking the preserved ones first pays three times
            // in this cycle; taking today's first holds the other two back until the next.
            prefs.SetInt(pk::DailyTaskPreservedPrefsKey(task), Preserved(task) - 1);
        } else {
            // Progress is capped at the goal, so this leaves 0.
            prefs.SetInt(pk::DailyTaskHeadPrefsKey(task), Progress(task) - rule.goal);
            prefs.SetInt(pk::DailyTaskLifeCycleKey(task), static_cast<int>(DailyTaskLifeCycle::Claimed));
        }
        Pay(rule);
    }
    TasksChanged->Raise();
    return true;
}

// Runs inside Claim's transaction, so the listeners raised here run before it closes, while
// TasksChanged follows afterwards. The statement carries the coin amount and stays empty when no
// coins are paid.
void PlatformDailyTasks::Pay(const DailyTaskRule& rule) {
    engine::PreferenceStore& prefs = Prefs();
    std::string statement;
    switch (rule.reward) {
        case TaskReward::Coins:
            AddCoins(prefs, rule.amount);
            statement = std::to_string(rule.amount);
            break;
        case TaskReward::TripleAmmo:
            // This flag and the infinite-time one last until ResetDailyTaskNow clears them,
            // however late in the cycle they were won.
            prefs.SetInt(pk::pk_3xAmmoToday, 1);
            TopCanvas::SetAmmoMultiplier();
            break;
        case TaskReward::InfiniteTime:
            prefs.SetInt(pk::pk_InfiniteTimeDay, 1);
            break;
        case TaskReward::ScarL:
            // A player who already owns the gun gets the rule's amount in coins instead, and
            // buyScarL is not raised.
            if (IsGunOwned(prefs, GunNames::ScarL)) {
                AddCoins(prefs, rule.amount);
                statement = std::to_string(rule.amount);
            } else {
                MarkGunOwned(prefs, GunNames::ScarL);
                buyScarL->Raise(GunNames::ScarL);
            }
            break;
    }
    RewardClaimed->Raise(statement);
}

seconds PlatformDailyTasks::TimeToGo() const { return std::max(seconds{0}, TheLifeSpan - Elapsed()); }

void PlatformDailyTasks::Tick() {
    // Testing the time first spares the preferences a rewrite every second. A clock set back is
    // not handled here but at the next credit or claim.
    if (Elapsed() > TheLifeSpan) {
        CheckTimeDifference();
    }
}

engine::Routine PlatformDailyTasks::UpdateCall() {
    for (;;) {
        // Waits in real time, so slow motion or a stopped time scale does not delay the end of a
        // cycle.
        co_await engine::WaitForSecondsRealtime{1.0f};
        Tick();
    }
}

}  // namespace game
