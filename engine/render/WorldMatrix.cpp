#include "engine/render/WorldMatrix.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Parents' scale and rotation compose properly only as matrices.
Matrix4 WorldMatrix(const GameObject& object) {
    const Transform& transform = object.GetTransform();
    const Matrix4 local = Matrix4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    return object.Parent() != nullptr ? WorldMatrix(*object.Parent()) * local : local;
}

}  // namespace engine
