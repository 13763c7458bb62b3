#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "game/core/GameMode.h"

namespace engine {
class Collider;
}

namespace game {

class LevelManager;

// Plays levels by itself through the player's own inputs: it drags the look control towards a target it can
// see, waits for the crosshair to be on it and holds fire, preferring necks and inner rings and never aiming at
// a hostage. After each level it prints one RESULT line; once all runs are played it reports Finished.
class AutoplayBot : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<AutoplayBot>> Instance{};
    // Set once every run has been played, so the game loop can stop.
    static inline engine::ProcessStatic<bool> Finished{false};

    GameMode mode = GameMode::C;
    int level = 1;
    int count = 1;
    // The lines printed so far, one per level played.
    std::vector<std::string> results;

    // A bot on its own object that lives across scene loads.
    static AutoplayBot* Launch(GameMode mode, int level, int count);
    // One frame of play: turn the view towards the best target in sight and hold fire once the crosshair is on it.
    void AimAndFire();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { WaitForMenu, Loading, Playing, Result, Linger, Done };

    void StartLevel();
    void Play();
    // Waits, as a player watching the result, until the level has paid what it pays.
    void AwaitResult();
    void Report(bool won, int coins);
    void GoOn(bool won);
    // The best target to aim at: on screen only, or anywhere around the player.
    engine::Collider* ChooseTarget(bool onScreenOnly) const;

    Phase phase_ = Phase::WaitForMenu;
    int played_ = 0;
    double playStart_ = 0.0;
    double playEnd_ = 0.0;
    double resultSince_ = 0.0;
    bool playing_ = false;
    bool won_ = false;
    // The level just played; the next one is ready once this one is gone.
    engine::Ref<LevelManager> finishedLevel_;
};

}  // namespace game
