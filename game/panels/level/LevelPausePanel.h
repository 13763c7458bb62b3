#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The pause panel: resume, restart (not offered on the bonus level) and home.
void BuildLevelPausePanel(engine::GameObject& root);

}  // namespace game
