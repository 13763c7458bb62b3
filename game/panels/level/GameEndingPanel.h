#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The congratulations after the last rush level, won or lost; closing it
// shows the level's own result panel.
void BuildGameEndingPanel(engine::GameObject& root);

}  // namespace game
