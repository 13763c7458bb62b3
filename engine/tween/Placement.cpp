#include "engine/tween/Placement.h"

#include "engine/core/GameObject.h"

namespace engine::placement {

Vector3 LocalPosition(const GameObject& object) { return object.GetTransform().LocalPosition(); }

void SetLocalPosition(GameObject& object, const Vector3& position) { object.GetTransform().SetLocalPosition(position); }

Vector3 LocalScale(const GameObject& object) { return object.GetTransform().LocalScale(); }

void SetLocalScale(GameObject& object, const Vector3& scale) { object.GetTransform().SetLocalScale(scale); }

}  // namespace engine::placement
