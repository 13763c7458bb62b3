#pragma once

#include "engine/render/Matrix4.h"

namespace engine {

class GameObject;

// The object's placement in the world, its parents' included.
Matrix4 WorldMatrix(const GameObject& object);

}  // namespace engine
