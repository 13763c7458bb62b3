#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The panel of a lost level: why it was lost, a rewarded video that lets it
// go on when the loss can be made good, restart and home, and a row of the
// offers still for sale.
void BuildLevelFailPanel(engine::GameObject& root);

}  // namespace game
