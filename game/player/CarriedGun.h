#pragma once

#include "game/core/GunNames.h"

namespace engine {
class GameObject;
}

namespace game {

class GunMechanics;

// The first-person gun `gun` under `holder` on the gun layer, with its firing behaviour written to `mechanics`.
engine::GameObject* BuildCarriedGun(GunNames gun, engine::GameObject* holder, GunMechanics** mechanics);

}  // namespace game
