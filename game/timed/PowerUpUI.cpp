/*
 * Keeps one power-up's state, reference time and debug offset in step with its three save keys.
 * Initialize loads them or writes defaults, then CheckPowerUps settles the state against the
 * clock; values that cannot be read are reported and reset. Switching on takes an order of calls:
 * SetPortOpen only stamps the time, CheckPowerUps turns that into PORT_OPEN, and only from there
 * does OnlinePowerUpNow switch to ONLINE.
 */
#include "game/timed/PowerUpUI.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StoredTime.h"
#include "engine/prefs/PreferenceTransaction.h"
#include "engine/prefs/Preferences.h"
#include "game/timed/PlatformPowerUps.h"

namespace game {
namespace {

using engine::Clock;

// A stored debug offset moves a power-up's clock for testing; a player's build ignores whatever a save holds.
#ifdef NDEBUG
constexpr bool kHonourDebugOffset = false;
#else
constexpr bool kHonourDebugOffset = true;
#endif

// The key's text, writing `fallback` first when it is absent or empty.
std::string StoredOrDefault(engine::PreferenceStore& prefs, const std::string& key, const std::string& fallback) {
    std::string text = prefs.GetString(key);
    if (text.empty()) {
        text = fallback;
        prefs.SetString(key, text);
    }
    return text;
}

}  // namespace

PowerUpUI::PowerUpUI(const PowerUp& configured, PlatformPowerUps& engine) : powerUp(configured), engine_(engine) {}

void PowerUpUI::Initialize() {
    // Must come before loading, which writes the offset and state set here as the defaults for
    // missing keys.
    init_extension();
    if (!LoadDefaultPrefsKeys()) {
        ResetPowerUpNow();
    }
    CheckPowerUps();
}

void PowerUpUI::init_extension() {
    powerupDebugTime = std::chrono::seconds{0};
    lastPowerUpTime = engine_.DateTimeNow();
    currentState = PowerUpState::OFFLINE;
}

bool PowerUpUI::LoadDefaultPrefsKeys() {
    engine::PreferenceStore& prefs = engine::Preferences::Get();
    const engine::PreferenceTransaction transaction(prefs);
    const std::string debugText =
        StoredOrDefault(prefs, powerUp.DebugTimeKey(), engine::FormatDaySpan(powerupDebugTime));
    // A first run starts at the very end of a span, so the power-up is not available until it is made so.
    const std::string lastText =
        StoredOrDefault(prefs, powerUp.LastTimeKey(),
                        engine::FormatDateStamp(Clock::ToDateTime(engine_.DateTimeNow() - powerUp.lifeSpan)));
    const std::string stateText = StoredOrDefault(prefs, powerUp.StateKey(), ToString(currentState));
    const std::optional<std::chrono::seconds> debug = engine::ParseDaySpan(debugText);
    const std::optional<engine::DateTime> last = engine::ParseDateStamp(lastText);
    const std::optional<PowerUpState> state = Parse<PowerUpState>(stateText);
    // Nothing reaches the members until all three values have parsed, so a partly damaged save
    // never mixes old and new state. The message names the first bad value in the order offset,
    // time, state.
    if (!debug || !last || !state) {
        Fail("the stored " +
             std::string(!debug  ? "debug offset"
                         : !last ? "last time"
                                 : "state") +
             " of power-up " + powerUp.headPrefsKey + " cannot be read: \"" +
             (!debug  ? debugText
              : !last ? lastText
                      : stateText) +
             "\"");
        return false;
    }
    // The offset is dropped only after parsing, so an unreadable one still fails the load in a
    // build that ignores it.
    powerupDebugTime = kHonourDebugOffset ? *debug : std::chrono::seconds{0};
    lastPowerUpTime = Clock::FromDateTime(*last);
    currentState = *state;
    return true;
}

void PowerUpUI::ResetPowerUpNow() {
    engine::PreferenceStore& prefs = engine::Preferences::Get();
    // With the keys gone, LoadDefaultPrefsKeys finds them empty and writes fresh defaults.
    for (const std::string& key : {powerUp.LastTimeKey(), powerUp.DebugTimeKey(), powerUp.StateKey()}) {
        prefs.DeleteKey(key);
    }
    init_extension();
    // Once only: fresh defaults that still cannot be read leave the power-up off instead of trying again.
    if (!LoadDefaultPrefsKeys()) {
        init_extension();
        engine::Log::Error("Power-up " + powerUp.headPrefsKey + " cannot be reset; it stays off");
    }
}

std::chrono::seconds PowerUpUI::GetTimeDifference() const {
    // A reference time of 12:00:00, a clock at 12:10:00 and an offset of 300 seconds give 900. A
    // reference time ahead of the clock can make the result negative.
    return std::chrono::floor<std::chrono::seconds>(engine_.DateTimeNow() - lastPowerUpTime) + powerupDebugTime;
}

// State and time are read from the save and overwrite the members, so a change to either must be
// stored before this is called or it is lost. The debug offset is not read again.
void PowerUpUI::CheckPowerUps() {
    const std::optional<PowerUpState> state =
        Parse<PowerUpState>(engine::Preferences::Get().GetString(powerUp.StateKey()));
    const std::optional<engine::DateTime> last =
        engine::ParseDateStamp(engine::Preferences::Get().GetString(powerUp.LastTimeKey()));
    if (!state || !last) {
        Fail("the stored state of power-up " + powerUp.headPrefsKey + " was damaged");
        ResetPowerUpNow();
        return;
    }
    currentState = *state;
    lastPowerUpTime = Clock::FromDateTime(*last);
    const std::chrono::seconds elapsed = GetTimeDifference();
    // The span is over once it has fully elapsed; a reference time in the future means the clock was set back,
    // which must not stretch a power-up either.
    if (elapsed >= powerUp.lifeSpan || elapsed < std::chrono::seconds{0}) {
        currentState = PowerUpState::OFFLINE;
        StoreState();
        ResetPowerUpNow();
        return;
    }
    // Inside the span only OFFLINE changes; PORT_OPEN and ONLINE stay as they were stored.
    if (currentState == PowerUpState::OFFLINE) {
        currentState = PowerUpState::PORT_OPEN;
    }
    StoreState();
}

void PowerUpUI::TimeCheck() {
    // Works from the members alone, so the regular check reads the save only once the span has run
    // out.
    if (currentState == PowerUpState::ONLINE && GetTimeDifference() >= powerUp.lifeSpan) {
        CheckPowerUps();
    }
}

void PowerUpUI::SetPortOpen() {
    lastPowerUpTime = engine_.DateTimeNow();
    engine::Preferences::Get().SetString(powerUp.LastTimeKey(),
                                         engine::FormatDateStamp(Clock::ToDateTime(lastPowerUpTime)));
}

void PowerUpUI::OnlinePowerUpNow() {
    sub_OnlinePowerUp();
    // Runs even when switching on was refused, so the state is brought up to the clock either way.
    CheckPowerUps();
}

void PowerUpUI::sub_OnlinePowerUp() {
    if (currentState != PowerUpState::PORT_OPEN) {
        return;
    }
    currentState = PowerUpState::ONLINE;
    // The offset is added here because GetTimeDifference adds it again: with 600 seconds the start
    // lies 600 ahead, and -600 + 600 makes the elapsed time begin at 0.
    const Clock::TimePoint start = engine_.DateTimeNow() + powerupDebugTime;
    engine::PreferenceStore& prefs = engine::Preferences::Get();
    const engine::PreferenceTransaction transaction(prefs);
    StoreState();
    prefs.SetString(powerUp.LastTimeKey(), engine::FormatDateStamp(Clock::ToDateTime(start)));
    prefs.SetString(powerUp.DebugTimeKey(), engine::FormatDaySpan(powerupDebugTime));
    // Raised while the transaction is still in scope and before OnlinePowerUpNow checks the clock
    // again.
    onOnlinePowerUp.Raise();
}

void PowerUpUI::StoreState() const { engine::Preferences::Get().SetString(powerUp.StateKey(), ToString(currentState)); }

// Only reports; resetting is left to the caller.
void PowerUpUI::Fail(const std::string& why) {
    engine::Log::Warning("Power-up: " + why + "; it starts over");
    engine_.RecordError(why);
}

}  // namespace game
