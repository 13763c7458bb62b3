/*
 * Builds the power-up list from configuration and drives it with one repeating check. Create fills
 * the list, Start then initializes each entry and begins the timer, so entries must be in the list
 * before Start runs. The entries come back here for the current time and to record their failures,
 * so they share one clock reading method and one bounded error log.
 */
#include "game/timed/PlatformPowerUps.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include "game/core/RunSingleton.h"

namespace game {

PlatformPowerUps& PlatformPowerUps::Create(const std::vector<PowerUp>& configured) {
    engine::GameObject* object = engine::GameObject::Create("PlatformPowerUps");
    auto* engine = object->AddComponent<PlatformPowerUps>();
    std::set<std::string> stems;
    for (const PowerUp& powerUp : configured) {
        // Two power-ups on one key stem would overwrite each other's state.
        if (!stems.insert(powerUp.headPrefsKey).second) {
            engine::Log::Warning("Power-up " + powerUp.powerupName + " shares the keys of another (" +
                                 powerUp.headPrefsKey + ") and is left out");
            continue;
        }
        if (powerUp.lifeSpan < std::chrono::seconds{0}) {
            engine::Log::Warning("Power-up " + powerUp.powerupName + " has a negative life span and is left out");
            continue;
        }
        // Held by pointer, so the address GetPowerUp hands out stays valid when the list grows.
        engine->powerUps.push_back(std::make_unique<PowerUpUI>(powerUp, *engine));
    }
    return *engine;
}

void PlatformPowerUps::Awake() {
    if (!TakeRunSingleton(*this, Instance)) {
        return;
    }
    // Start schedules this check by the same text, so the two names must stay equal.
    BindMethod("CheckAll", &PlatformPowerUps::CheckAll);
}

void PlatformPowerUps::Start() {
    for (const auto& powerUp : powerUps) {
        powerUp->Initialize();
    }
    InvokeRepeating("CheckAll", kCheckPeriod, kCheckPeriod);
}

void PlatformPowerUps::OnDestroy() { ReleaseRunSingleton(*this, Instance); }

void PlatformPowerUps::CheckAll() {
    for (const auto& powerUp : powerUps) {
        powerUp->TimeCheck();
    }
}

engine::Clock::TimePoint PlatformPowerUps::DateTimeNow() const {
    return std::chrono::floor<std::chrono::seconds>(engine::Clock::Current().UtcNow());
}

PowerUpUI* PlatformPowerUps::GetPowerUp(int index) {
    // With three power-ups, 1 to 3 map to entries 0 to 2, while 0 and 4 give null.
    return index >= 1 && index <= static_cast<int>(powerUps.size())
               ? powerUps[static_cast<std::size_t>(index - 1)].get()
               : nullptr;
}

void PlatformPowerUps::RecordError(const std::string& message) {
    ExceptionsStr += message + "\n";
    if (ExceptionsStr.size() > kMaxExceptions) {
        // The cut moves on to the next line end, so no partial line is left. At 4200 characters
        // the search starts at 104; a break at 150 removes 151 characters and leaves 4049.
        const std::size_t cut = ExceptionsStr.find('\n', ExceptionsStr.size() - kMaxExceptions);
        ExceptionsStr.erase(0, cut == std::string::npos ? ExceptionsStr.size() : cut + 1);
    }
}

}  // namespace game
