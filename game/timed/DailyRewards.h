#pragma once

#include <chrono>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "game/catalogue/TimedRewardRules.h"
#include "game/core/GunNames.h"

namespace game {

// The reward calendar: one day's reward can be claimed every 24 hours. The next day opens 24 hours after the last
// claim; missing a whole day or more, or claiming the last day, starts the run again at day 1. It reads "now" from
// the game's clock in UTC and keeps the last claim in the save, so a restart, a zone change or days away are all
// counted right. A damaged save starts the run at day 1, and setting the clock back never opens an extra claim.
class DailyRewards : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<DailyRewards>> Instance{};
    // A claimed day that gives a gun names it here, for the menu to show the gift; the gun is owned already.
    static inline engine::ProcessStatic<engine::Event<GunNames>> buyGunSingle{};
    // Raised with the day of each claim, once it is paid.
    static inline engine::ProcessStatic<engine::Event<int>> onClaimPrize{};

    // The live calendar; the first call of a run creates it, kept alive across scene loads.
    static DailyRewards& Get();

    // Reads the save and the clock: which day can be claimed now (availableReward, 0 for none).
    void CheckRewards();
    // Pays the day that can be claimed, if any; whether a day was paid.
    bool ClaimPrize();
    // How long until the next day can be claimed; zero while one can.
    std::chrono::seconds GetTimeDifference() const;
    // Forgets every claim: day 1 is next.
    void Reset();
    // Day `day` (from 1) of the run; null outside it.
    const CalendarDay* GetReward(int day) const;
    int DayCount() const;

    // The day that can be claimed now, or 0.
    int availableReward = 0;
    // The last day claimed, 0 before the first or after the run started again.
    int lastReward = 0;
    std::optional<engine::Clock::TimePoint> lastRewardTime;
    // Moves the calendar's clock for testing on a debug build; a player's build keeps it at zero.
    std::chrono::hours debugTime{0};

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Clock::TimePoint Now() const;
    void Pay(const CalendarDay& day);
};

}  // namespace game
