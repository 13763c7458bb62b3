#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

struct TargetPlan;

// Small builders the target factory shares between kinds. Every part goes on the targets' layer.
engine::GameObject* TargetPart(const std::string& name, engine::GameObject* parent);
void AddMesh(engine::GameObject* object, std::shared_ptr<const engine::Mesh> mesh, engine::Color color,
             bool transparent = false);
// A collider given its tag and physics-material name.
void Mark(engine::Collider* collider, const std::string& tag, const std::string& material);
// The bodies of the kinds built from simple shapes: bonus props and explosives.
engine::GameObject* BuildProp(const TargetPlan& plan, engine::GameObject* root);
engine::GameObject* BuildExplosive(const TargetPlan& plan, engine::GameObject* root);

}  // namespace game
