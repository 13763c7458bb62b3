#pragma once

#include <chrono>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/catalogue/TimedRewardRules.h"
#include "game/core/GunNames.h"
#include "game/core/TimedRewardTypes.h"

namespace game {

// The seven daily tasks. Progress is credited from play, the menu and the wheel; a task completed in the current
// 24-hour cycle can be claimed once; one completed but not claimed when the cycle ends is kept as a preserved
// reward to claim any later day. Each new cycle also moves the bonus level of the day on and opens it again.
// Everything is kept in the save, and "now" comes from the game's UTC clock, so days away, a zone change or a
// clock set back are counted right, and a damaged save starts a fresh cycle instead of locking the tasks.
class PlatformDailyTasks : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<PlatformDailyTasks>> Instance{};
    // A new cycle opened the bonus level again: the menu checks its mode locks.
    static inline engine::ProcessStatic<engine::Event<>> checkAllModes{};
    // The Scar-L task was claimed and the gun is owned now; the menu shows the gift.
    static inline engine::ProcessStatic<engine::Event<GunNames>> buyScarL{};
    // Progress, a claim or a new cycle changed what the task panel shows.
    static inline engine::ProcessStatic<engine::Event<>> TasksChanged{};
    // A claim paid this; the panel shows it in its pop-up.
    static inline engine::ProcessStatic<engine::Event<std::string>> RewardClaimed{};

    static constexpr std::chrono::seconds TheLifeSpan{86400};

    // The live engine; the first call of a run creates it, kept alive across scene loads.
    static PlatformDailyTasks& Get();

    // Credits the live engine, if any: a scene run on its own, without the start-up, counts nothing.
    static void Credit(DailyTaskType task, int value = 1);
    // Credits progress to a task; nothing once it is claimed this cycle. The cycle is checked first, so a credit
    // made just after midnight of the cycle counts for the new one.
    void UpdateTaskKeys(DailyTaskType task, int value);
    // Starts a new cycle once the current one has run its 24 hours.
    void CheckTimeDifference();
    // The check of every second: only a cycle that has run out costs more than reading the clock.
    void Tick();

    int Progress(DailyTaskType task) const;
    int Preserved(DailyTaskType task) const;
    DailyTaskLifeCycle LifeCycle(DailyTaskType task) const;
    // Whether today's task, or one of its preserved rewards, can be claimed now.
    bool CanClaim(DailyTaskType task, bool preserved) const;
    // Pays the task's reward; false when there was nothing to claim.
    bool Claim(DailyTaskType task, bool preserved);
    // Whether anything at all can be claimed, for the menu's badge.
    bool AnyClaimable() const;
    // Until the next cycle.
    std::chrono::seconds TimeToGo() const;
    const DailyTaskRule* Rule(DailyTaskType task) const;

    engine::Clock::TimePoint lastDailyTaskTime;
    DailyTaskState currentState = DailyTaskState::NotInTimeline;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadDefaultPrefsKeys();
    void ResetDailyTaskNow();
    // Clamps progress to the goals and, when the cycle is being closed, turns each completed unclaimed task into
    // a preserved reward and clears the progress.
    void AnalyzeTaskValues(bool closingTheDay);
    void Pay(const DailyTaskRule& rule);
    engine::Clock::TimePoint Now() const;
    std::chrono::seconds Elapsed() const;
    engine::Routine UpdateCall();
};

}  // namespace game
