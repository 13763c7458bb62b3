#pragma once

#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// A panel is placed into its container a frame after the container is shown,
// and wires itself up as it is created. An event for it must wait until the
// container holds exactly that one panel and nobody is still subscribing.
bool HoldsOnePanel(const engine::GameObject* container);
engine::Routine PanelHandshake(engine::GameObject* container);

}  // namespace game
