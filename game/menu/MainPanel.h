#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MainMenuAutonomous;

// The panel the menu opens on: the title, PLAY, the daily extras, and the
// share and link buttons the build has addresses for.
engine::GameObject* BuildMainPanel(engine::GameObject& canvas, const MainMenuAutonomous& keeper);

}  // namespace game
