/*
 * Works out from the saved last day and claim time which calendar day is open, and pays it on
 * request. CheckRewards rebuilds the in-memory state from the preferences, and ClaimPrize calls it
 * both before paying and after, so the save decides and the fields are only a snapshot. Paying and
 * recording the claim share one transaction; listeners are told once it has closed.
 */
#include "game/timed/DailyRewards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/StoredTime.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "game/catalogue/GameData.h"
#include "game/core/DayLongBonus.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/RunSingleton.h"
#include "game/core/TopCanvas.h"

namespace game {
namespace {

namespace pk = PreferenceKeys;
using std::chrono::hours;

constexpr hours kDay{24};

#ifdef NDEBUG
constexpr bool kRewardsHonourDebugTime = false;
#else
constexpr bool kRewardsHonourDebugTime = true;
#endif

}  // namespace

DailyRewards& DailyRewards::Get() {
    if (DailyRewards* live = Instance->Get()) {
        return *live;
    }
    engine::GameObject* object = engine::GameObject::Create("DailyRewards");
    auto* calendar = object->AddComponent<DailyRewards>();
    return *calendar;
}

void DailyRewards::Awake() {
    if (!TakeRunSingleton(*this, Instance)) {
        return;
    }
    CheckRewards();
}

void DailyRewards::Start() { CheckRewards(); }

void DailyRewards::OnDestroy() { ReleaseRunSingleton(*this, Instance); }

int DailyRewards::DayCount() const { return static_cast<int>(GameData::Current().timed.calendar.size()); }

// Day 0, which availableReward uses for "none", also gives null; ClaimPrize relies on that to
// refuse.
const CalendarDay* DailyRewards::GetReward(int day) const {
    const auto& calendar = GameData::Current().timed.calendar;
    return day >= 1 && day <= DayCount() ? &calendar[static_cast<std::size_t>(day - 1)] : nullptr;
}

engine::Clock::TimePoint DailyRewards::Now() const { return engine::Clock::Current().UtcNow() + debugTime; }

void DailyRewards::CheckRewards() {
    engine::PreferenceStore& prefs = engine::Preferences::Get();
    debugTime = kRewardsHonourDebugTime ? hours{prefs.GetInt(pk::pk_DebugTimeMZK)} : hours{0};
    lastReward = prefs.GetInt(pk::pk_LastRewardMZK);
    if (lastReward < 0 || lastReward > DayCount()) {
        engine::Log::Warning("The reward calendar's last day (" + std::to_string(lastReward) +
                             ") is not a day of the calendar; it starts again at day 1");
        // Only the day is dropped. A readable claim time still counts, so the 24-hour wait holds
        // before day 1 opens.
        lastReward = 0;
        prefs.DeleteKey(pk::pk_LastRewardMZK);
    }
    const std::string text = prefs.GetString(pk::pk_LastRewardTimeMZK);
    lastRewardTime = engine::ParseRoundTrip(text);
    if (!lastRewardTime) {
        if (!text.empty()) {
            engine::Log::Warning("The reward calendar's last claim time \"" + text +
                                 "\" cannot be read; it starts again at day 1");
            prefs.DeleteKey(pk::pk_LastRewardTimeMZK);
            prefs.DeleteKey(pk::pk_LastRewardMZK);
            lastReward = 0;
        }
        // With no claim time there is nothing to wait for, so day 1 opens at once; an empty
        // calendar opens nothing.
        availableReward = DayCount() > 0 ? 1 : 0;
        return;
    }
    const auto elapsed = Now() - *lastRewardTime;
    // A claim in the future means the clock was set back: nothing opens until real time has caught up.
    const auto days = elapsed < decltype(elapsed)::zero() ? 0 : std::chrono::floor<hours>(elapsed) / kDay;
    // Full 24-hour blocks since the claim decide: 23 h 59 min gives 0 and nothing opens, 24 h to
    // 47 h 59 min gives 1 and the next day opens, 48 h gives 2 and the run restarts.
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1 && lastReward < DayCount()) {
        availableReward = lastReward + 1;
    } else {
        // The run is over, or a whole day was missed.
        availableReward = DayCount() > 0 ? 1 : 0;
        // This changes the field alone; the saved day stays until the next claim overwrites it,
        // and each check arrives at the same restart.
        lastReward = 0;
    }
}

bool DailyRewards::ClaimPrize() {
    // The snapshot may be old, so the day is worked out afresh before anything is paid.
    CheckRewards();
    const int day = availableReward;
    const CalendarDay* reward = GetReward(day);
    if (reward == nullptr) {
        return false;
    }
    engine::PreferenceStore& prefs = engine::Preferences::Get();
    {
        const engine::PreferenceTransaction transaction(prefs);
        Pay(*reward);
        prefs.SetInt(pk::pk_LastRewardMZK, day);
        prefs.SetString(pk::pk_LastRewardTimeMZK, engine::FormatRoundTrip(Now()));
        prefs.SetInt(pk::pk_DebugTimeMZK, static_cast<int>(debugTime.count()));
    }
    engine::Log::Info("Reward calendar: day " + std::to_string(day) + " claimed");
    // The reward may have granted double ammo, so the multiplier is refreshed after the payment.
    TopCanvas::SetAmmoMultiplier();
    if (reward->gun) {
        buyGunSingle->Raise(*reward->gun);
    }
    onClaimPrize->Raise(day);
    // The claim time just saved closes the calendar again, so availableReward drops to 0 and a
    // second call pays nothing.
    CheckRewards();
    return true;
}

void DailyRewards::Pay(const CalendarDay& day) {
    engine::PreferenceStore& prefs = engine::Preferences::Get();
    AddCoins(prefs, day.coins);
    if (day.gun) {
        MarkGunOwned(prefs, *day.gun);
    }
    if (day.doubleAmmo) {
        GrantForADay(prefs, DayLongBonus::DoubleAmmo);
    }
    if (day.doubleCoins) {
        GrantForADay(prefs, DayLongBonus::DoubleCoins);
    }
}

std::chrono::seconds DailyRewards::GetTimeDifference() const {
    if (availableReward > 0 || !lastRewardTime) {
        return std::chrono::seconds{0};
    }
    // Rounding up keeps the countdown from showing zero early: 0.4 s left reads as 1 s. At zero
    // the day still becomes available only when CheckRewards next runs.
    const auto left = std::chrono::ceil<std::chrono::seconds>(*lastRewardTime + kDay - Now());
    return left > std::chrono::seconds{0} ? left : std::chrono::seconds{0};
}

void DailyRewards::Reset() {
    engine::PreferenceStore& prefs = engine::Preferences::Get();
    const engine::PreferenceTransaction transaction(prefs);
    prefs.DeleteKey(pk::pk_LastRewardMZK);
    prefs.DeleteKey(pk::pk_LastRewardTimeMZK);
    prefs.DeleteKey(pk::pk_DebugTimeMZK);
    debugTime = hours{0};
    // With the keys gone, the check finds an empty claim time and offers day 1 without a warning.
    CheckRewards();
}

}  // namespace game
