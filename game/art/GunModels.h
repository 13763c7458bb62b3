#pragma once

#include "engine/math/Vector3.h"
#include "game/core/GunNames.h"

namespace engine {
class GameObject;
}

namespace game {

// Where a gun model's shot leaves and whether it carries a scope; in the
// model's own space (metres, grip at the origin, barrel along +z).
struct GunModelInfo {
    engine::Vector3 muzzle;
    bool hasScope = false;
    // Where the grip sits in front of the eye in first person: bulky guns are held lower and further out so
    // they leave the target area in view.
    engine::Vector3 hold;
};

GunModelInfo GunModel(GunNames gun);

// The first-person model of `gun` under `parent`, every part on `layer` so a
// gun camera can draw it alone.
engine::GameObject* BuildGunModel(GunNames gun, engine::GameObject* parent, int layer = 0);

}  // namespace game
