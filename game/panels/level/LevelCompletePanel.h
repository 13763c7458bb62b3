#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The panel of a won level: its stars, the coins it paid counting up, the
// results part with badge and new bottles, the doubled reward, the next
// level (or a replay of the bonus level), home, and the notices of an
// affordable gun and of the finished tutorial.
void BuildLevelCompletePanel(engine::GameObject& root);

}  // namespace game
