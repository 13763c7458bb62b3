#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// The local position and scale that moves and animations drive. For a UI
// element that is its RectTransform's anchored position and scale (x, y),
// for anything else its transform's; both treat every object alike.
namespace placement {

Vector3 LocalPosition(const GameObject& object);
void SetLocalPosition(GameObject& object, const Vector3& position);
Vector3 LocalScale(const GameObject& object);
void SetLocalScale(GameObject& object, const Vector3& scale);

}  // namespace placement
}  // namespace engine
