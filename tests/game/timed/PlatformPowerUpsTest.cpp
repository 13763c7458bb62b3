/*
 * Follows power-ups from off, through an opened port, to on and off again as their span runs out.
 * State and last time are stored as text under a prefix plus the power-up's headPrefsKey, and a
 * newly created engine picks them up from there on its first frame. The tests move the clock,
 * damage the stored text or let keys collide to see that a power-up ends up off.
 */
#include "game/timed/PlatformPowerUps.h"

#include <gtest/gtest.h>

#include <string>

#include "SceneHarness.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace game {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

// A plain function does the counting, so the count is global and has to be set to zero before a
// test relies on it.
int switchedOn = 0;
void CountSwitchOn() { ++switchedOn; }

const PowerUp kMagnet{.powerupName = "Magnet", .powerupValue = 2, .headPrefsKey = "Magnet", .lifeSpan = hours{2}};

class PowerUps : public ::testing::Test {
protected:
    PowerUpUI& Start(const std::vector<PowerUp>& configured = {kMagnet}) {
        PlatformPowerUps::Create(configured);
        harness.Frame();
        // Positions count from 1, so this is the first configured power-up.
        return *PlatformPowerUps::Instance->Get()->GetPowerUp(1);
    }
    std::string Stored(const std::string& key) const { return engine::Preferences::Get().GetString(key); }

    testsupport::SceneHarness harness;
    engine::LogCapture log;
};

TEST_F(PowerUps, AFirstRunIsOffWithTheLastTimeOneSpanBack) {
    const PowerUpUI& magnet = Start();
    EXPECT_EQ(magnet.currentState, PowerUpState::OFFLINE);
    EXPECT_EQ(Stored("stateMagnet"), "OFFLINE");
    // Noon less the span of two hours: the span counts as already over, so a first run has nothing
    // left to switch on.
    EXPECT_EQ(Stored("lastTimeMagnet"), "2026:12:26:10:00:00");
    EXPECT_EQ(Stored("debugMagnet"), "00:00:00:00");
}

TEST_F(PowerUps, AnOpenedPowerUpIsOnForItsSpanAcrossARestartAndThenOff) {
    PowerUpUI& magnet = Start();
    magnet.SetPortOpen();
    magnet.CheckPowerUps();
    EXPECT_EQ(magnet.currentState, PowerUpState::PORT_OPEN);
    switchedOn = 0;
    magnet.onOnlinePowerUp.Add(&CountSwitchOn);
    magnet.OnlinePowerUpNow();
    EXPECT_EQ(magnet.currentState, PowerUpState::ONLINE) << "switched on this very second, it stays on";
    EXPECT_EQ(switchedOn, 1);

    // The engine is gone for an hour (the game closed) and starts again from the save: the power-up is still on.
    engine::Destroy(&PlatformPowerUps::Instance->Get()->Owner());
    // The destruction has to finish before the clock moves, so that the hour away is seen only by
    // the engine that loads the save. The reference magnet is dead from here on.
    harness.Frame();
    harness.Clock().Jump(hours{1});
    PowerUpUI& again = Start();
    EXPECT_EQ(again.currentState, PowerUpState::ONLINE);

    // The regular checks switch it off once the two hours are over.
    harness.RunFor(59.0 * 60.0 - 1.0);
    // About 3,600 + 3,539 = 7,139 s of the 7,200 s have gone. The next two minutes pass the end by
    // about 59 s, which leaves the regular checks time to notice.
    EXPECT_EQ(again.currentState, PowerUpState::ONLINE);
    harness.RunFor(2.0 * 60.0);
    EXPECT_EQ(again.currentState, PowerUpState::OFFLINE);
    EXPECT_EQ(Stored("stateMagnet"), "OFFLINE");
}

TEST_F(PowerUps, DamagedStoredValuesStartThePowerUpOverOnce) {
    struct Case {
        const char* key;
        const char* value;
    };
    for (const Case c : {Case{"lastTimeMagnet", "yesterday"}, Case{"stateMagnet", "SUPERCHARGED"},
                         Case{"debugMagnet", "-1:00:00:00"}, Case{"lastTimeMagnet", "2026:02:30:00:00:00"}}) {
        SCOPED_TRACE(c.value);
        // Each case has its own harness and log, so the single warning counted below belongs to
        // this damaged value alone.
        testsupport::SceneHarness fresh;
        engine::LogCapture warnings;
        engine::Preferences::Get().SetString(c.key, c.value);
        PlatformPowerUps::Create({kMagnet});
        fresh.Frame();
        const PlatformPowerUps& engine = *PlatformPowerUps::Instance->Get();
        EXPECT_EQ(engine.powerUps.front()->currentState, PowerUpState::OFFLINE);
        EXPECT_EQ(Stored("lastTimeMagnet"), "2026:12:26:10:00:00");
        EXPECT_EQ(warnings.Count("Power-up: "), 1);
        EXPECT_NE(engine.ExceptionsStr.find(c.value), std::string::npos) << engine.ExceptionsStr;
    }
}

TEST_F(PowerUps, NoSpanAClockSetBackOrASharedKeyKeepsAPowerUpOn) {
    PowerUpUI& blink = Start({{.powerupName = "Blink", .headPrefsKey = "Blink", .lifeSpan = seconds{0}},
                              kMagnet,
                              {.powerupName = "Copy", .headPrefsKey = "Magnet", .lifeSpan = hours{9}}});
    blink.SetPortOpen();
    blink.OnlinePowerUpNow();
    EXPECT_EQ(blink.currentState, PowerUpState::OFFLINE) << "a span of nothing is over at once";

    PowerUpUI& magnet = *PlatformPowerUps::Instance->Get()->GetPowerUp(2);
    magnet.SetPortOpen();
    magnet.OnlinePowerUpNow();
    // Switched on at 12:00 and checked at 09:00, the elapsed time is minus three hours. That is
    // less than the span of two, so comparing only those would leave it on for five hours more.
    harness.Clock().Jump(-hours{3});
    magnet.CheckPowerUps();
    EXPECT_EQ(magnet.currentState, PowerUpState::OFFLINE) << "setting the clock back does not stretch the span";

    // Copy would write the same stored keys as Magnet with a span of nine hours; the one
    // configured first stays.
    EXPECT_EQ(PlatformPowerUps::Instance->Get()->powerUps.size(), 2u);
    EXPECT_TRUE(log.Contains("Power-up Copy shares the keys of another (Magnet) and is left out"));
}

}  // namespace
}  // namespace game
