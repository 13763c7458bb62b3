#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The settings panel's template: volumes, graphics, links and resets, and the test page in debug builds.
void BuildSettingsPanel(engine::GameObject& root);

}  // namespace game
