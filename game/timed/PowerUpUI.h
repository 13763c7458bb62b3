#pragma once

#include <chrono>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "game/core/TimedRewardTypes.h"
#include "game/timed/PowerUp.h"

namespace game {

class PlatformPowerUps;

// The timed state of one power-up, kept in the save store so it survives restarts: made available
// (PORT_OPEN), switched on (ONLINE) for its life span, and back to OFFLINE once the span has run out.
class PowerUpUI {
public:
    PowerUpUI(const PowerUp& powerUp, PlatformPowerUps& engine);

    // Reads the stored state, writing the defaults of a first run, and checks it against the clock.
    void Initialize();
    // Brings the state up to the clock: OFFLINE once the span is over, PORT_OPEN while inside it.
    void CheckPowerUps();
    // The regular check: only a power-up that is on can run out.
    void TimeCheck();
    // Makes the power-up available from now on.
    void SetPortOpen();
    // Switches an available power-up on for its life span.
    void OnlinePowerUpNow();

    PowerUpState currentState = PowerUpState::OFFLINE;
    engine::Clock::TimePoint lastPowerUpTime;
    std::chrono::seconds powerupDebugTime{0};
    const PowerUp powerUp;
    // Raised when the power-up is switched on.
    engine::Event<> onOnlinePowerUp;

private:
    void init_extension();
    // False when a stored value cannot be read.
    bool LoadDefaultPrefsKeys();
    void ResetPowerUpNow();
    void sub_OnlinePowerUp();
    std::chrono::seconds GetTimeDifference() const;
    void StoreState() const;
    void Fail(const std::string& why);

    PlatformPowerUps& engine_;
};

}  // namespace game
