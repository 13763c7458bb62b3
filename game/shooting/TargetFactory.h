#pragma once

#include <vector>

#include "game/catalogue/TargetPlan.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The layer every target lives on; blasts look there, and an explosive leaves it before its own blast.
inline constexpr int kTargetLayer = 9;
// The standard rings of a paper target: five, scoring 10 at the centre down to 6 at the edge.
std::vector<RingPlan> StandardRings();

// Builds the target's object tree under `parent`: meshes, colliders with tags and physics materials, the
// target component, its effects and its mover.
engine::GameObject* BuildTarget(const TargetPlan& plan, engine::GameObject* parent);

}  // namespace game
