#pragma once

#include "game/core/GunNames.h"

namespace engine {
class GameObject;
}

namespace game {

// How a gun handles in the hand: the least time between shots and how long the reload takes.
struct GunHandling {
    float fireRate = 0.3f;
    float reloadTime = 1.5f;
};

GunHandling HandlingOf(GunNames gun);
// A spent casing of the gun's calibre, flying free and tidying itself away.
engine::GameObject* BuildShellCasing(GunNames gun);

}  // namespace game
