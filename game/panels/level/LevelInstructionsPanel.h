#pragma once

namespace engine {
class GameObject;
}

namespace game {

// What the level asks of the player before play begins: the targets, the
// time, the score to reach and the hostages to spare, or the match rules;
// its PLAY button starts the level.
void BuildLevelInstructionsPanel(engine::GameObject& root);

}  // namespace game
