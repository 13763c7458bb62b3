/*
 * Links template names to the functions that build the level's panels and registers each pair with
 * the given library. A single table drives a single loop, so adding a panel means adding a row and
 * its include.
 */
#include "game/panels/level/LevelPanels.h"

#include "engine/core/Template.h"
#include "game/panels/level/CompleteEffectsPanel.h"
#include "game/panels/level/GameEndingPanel.h"
#include "game/panels/level/LevelCompletePanel.h"
#include "game/panels/level/LevelFailPanel.h"
#include "game/panels/level/LevelInstructionsPanel.h"
#include "game/panels/level/LevelPausePanel.h"
#include "game/panels/level/LevelResultsPanel.h"
#include "game/panels/level/MatchPausePanel.h"
#include "game/panels/level/MatchResultPanel.h"
#include "game/panels/level/NotEnoughCoinsPanel.h"
#include "game/panels/level/RewardedVideoPanel.h"

namespace game {

void RegisterLevelPanels(engine::TemplateLibrary& library) {
    // A builder must take the root object and return nothing to fit the table. The names are
    // string literals, so they stay valid after this local table is gone.
    const struct {
        const char* name;
        void (*build)(engine::GameObject&);
    } panels[] = {
        {"LevelInstructions_UIP", BuildLevelInstructionsPanel},
        {"LevelPause_UIP", BuildLevelPausePanel},
        {"LevelFail_UIP", BuildLevelFailPanel},
        {"LevelComplete_UIP", BuildLevelCompletePanel},
        {"LevelResults_UIP", BuildLevelResultsPanel},
        {"RewardedVideo_UIP", BuildRewardedVideoPanel},
        {"LevelCompleteMultiPlayer_UIP", BuildMatchCompletePanel},
        {"LevelPauseMultiPlayer_UIP", BuildMatchPausePanel},
        {"LevelFailMultiPlayer_UIP", BuildMatchFailPanel},
        {"GameEnding", BuildGameEndingPanel},
        {"NotEnoughCoins", BuildNotEnoughCoinsPanel},
        {"CompleteEffects", BuildCompleteEffectsPanel},
    };
    // Registered in table order; a changed name must be changed wherever the panel is looked up as
    // well.
    for (const auto& panel : panels) {
        library.Register(engine::Template(panel.name, panel.build));
    }
}

}  // namespace game
