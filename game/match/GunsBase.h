#pragma once

#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"

namespace game {

class LevelControl;
class LevelManager;
class PlayerController;

// The turns of a match against the rival: one shot each per round, five
// rounds, the rival shooting from the same stand with an accuracy set by the
// chosen difficulty, then the totals decide (a draw is shot off). The shot
// and the level's clock hand the turn over through MultiPlayerModeStart.
class GunsBase : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<GunsBase>> Instance{};

    // The time of every turn after the player's first, which runs on the level's own clock.
    static constexpr float kTurnSeconds = 25.0f;

    GunsBase();

    // The player's controls are away from the end of the player's shot until the player's next turn begins.
    bool ControlsHidden() const { return controlsHidden_; }

    void MultiPlayerModeStart();
    void TurnChangePanelON();
    void PanelChangeOFF();
    void InactivePlayerTurnChange();
    void AiTurnNow();
    void AiFire();
    // Chooses the point the rival's next shot flies to.
    void MultiPlayerExpertlevel();
    void MatchEndMP();
    void PlayerTurn();
    void PlayersPosiRotationReset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartTurnClock();
    void ShowRoundText();

    bool controlsHidden_ = false;
};

}  // namespace game
