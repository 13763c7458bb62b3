#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The rate-us panel's template: a question, five stars, RATE once a star is picked, and LATER.
void BuildRateUsPanel(engine::GameObject& root);

}  // namespace game
