#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The end of a match, lost or won: both players' totals, a rematch, a new match or home.
void BuildMatchFailPanel(engine::GameObject& root);
void BuildMatchCompletePanel(engine::GameObject& root);

}  // namespace game
