#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The match panel over the mode panel: what a match is, PLAY MATCH and BACK.
engine::GameObject* BuildMatchesPanel(engine::GameObject& canvas);

}  // namespace game
