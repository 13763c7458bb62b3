#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "game/timed/PowerUp.h"
#include "game/timed/PowerUpUI.h"

namespace game {

// The power-ups of the game with their timed states. It lives across scenes, reads "now" from the game's clock
// whenever it needs it, and checks every power-up again every 30 seconds. Nothing in the game consumes a
// power-up yet; the engine keeps their states right for whatever will.
class PlatformPowerUps : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<PlatformPowerUps>> Instance{};
    // How often the power-ups are checked against the clock, in seconds.
    static constexpr float kCheckPeriod = 30.0f;
    // The error log keeps its latest lines up to this size.
    static constexpr std::size_t kMaxExceptions = 4096;

    // A live engine on its own object that lives across scene loads, with these power-ups: one whose key stem
    // another already uses, or whose span is negative, is left out with a log line.
    static PlatformPowerUps& Create(const std::vector<PowerUp>& powerUps);

    // "Now" to the second, as the stored times keep it.
    engine::Clock::TimePoint DateTimeNow() const;
    // The power-up at `index` counted from 1; null outside the list.
    PowerUpUI* GetPowerUp(int index);
    // Appends one failure to the error log, dropping the oldest lines once it is full.
    void RecordError(const std::string& message);

    std::vector<std::unique_ptr<PowerUpUI>> powerUps;
    std::string ExceptionsStr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CheckAll();
};

}  // namespace game
