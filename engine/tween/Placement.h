#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// The local position and scale that moves and animations drive, read and
// written in one place so that both treat every object alike.
namespace placement {

Vector3 LocalPosition(const GameObject& object);
void SetLocalPosition(GameObject& object, const Vector3& position);
Vector3 LocalScale(const GameObject& object);
void SetLocalScale(GameObject& object, const Vector3& scale);

}  // namespace placement
}  // namespace engine
