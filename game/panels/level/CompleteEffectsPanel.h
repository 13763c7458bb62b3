#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The celebration overlay of a won level: confetti and sparkles that close themselves after a few seconds.
void BuildCompleteEffectsPanel(engine::GameObject& root);

}  // namespace game
