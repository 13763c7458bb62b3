#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The pause panel of a match, which does not stop: back to the match, or home.
void BuildMatchPausePanel(engine::GameObject& root);

}  // namespace game
