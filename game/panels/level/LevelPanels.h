#pragma once

namespace engine {
class TemplateLibrary;
}

namespace game {

// Registers every panel template of the level scene under the name the
// catalogue and the panel slots look it up by: the catalogue's panel fields
// ("LevelPause_UIP", "LevelFailMultiPlayer_UIP", …) and the three panels built
// straight into their slots ("GameEnding", "NotEnoughCoins", "CompleteEffects").
void RegisterLevelPanels(engine::TemplateLibrary& library);

}  // namespace game
