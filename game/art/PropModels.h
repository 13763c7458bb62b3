#pragma once

#include "game/catalogue/PropPlan.h"

namespace engine {
class GameObject;
}

namespace game {

// Where each prop model carries its load and how big its solid part is, so the builder of a level can fit a
// collider, a launcher and riders to it. Measured from the prop's origin, which sits at its waterline or floor.
struct PropFrame {
    // The size of the box that stands for the prop's body, centred on the origin.
    engine::Vector3 bodySize;
    // Where a launcher's barrel is mounted.
    engine::Vector3 mount;
};

PropFrame FrameOfProp(PropKind kind);
// The look of a prop of this kind, under `parent`, built from simple shapes.
engine::GameObject* BuildPropModel(PropKind kind, engine::GameObject* parent);
// A launcher's barrel, along its own y axis from its foot at the origin; its length comes back in `length`.
engine::GameObject* BuildBarrelModel(engine::GameObject* parent, float& length);
// A round black bomb with a fuse, centred on the origin.
engine::GameObject* BuildBombModel(engine::GameObject* parent, float radius);
// A sheet of water facing up, see-through so the ground beneath it shows as a pond's bed.
engine::GameObject* BuildWaterModel(engine::GameObject* parent, float width, float depth);

}  // namespace game
