/*
 * Works out world values by recursing up the parent chain, and turns world values into local ones
 * for the setters. The setters end in the local setters, which also advance the change stamp.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotation, then translation: unrotated, with scale 2 and position 10, local 3
    // becomes 16.
    const Vector3 inOwnSpace = localRotation_ * local.Scaled(localScale_) + localPosition_;
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->TransformPoint(inOwnSpace) : inOwnSpace;
}

// Undoes TransformPoint in reverse order, outermost parent first: 16 less 10, divided by 2, is 3
// again.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Transform* parent = ParentTransform();
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
    return {unrotated.x / localScale_.x, unrotated.y / localScale_.y, unrotated.z / localScale_.z};
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    // The object's own rotation and scale do not move its origin, so only the parent's apply.
    return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->LossyScale().Scaled(localScale_) : localScale_;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = ParentTransform();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent != nullptr ? parent->Rotation().Inverse() * rotation : rotation);
}

// One clock stamps all transforms, so the newest change in the chain is the maximum: with 5 here
// and 9 on the parent, a value kept at 7 is out of date.
std::uint64_t Transform::WorldStamp() const {
    std::uint64_t stamp = changed_;
    for (const Transform* above = ParentTransform(); above != nullptr; above = above->ParentTransform()) {
        stamp = std::max(stamp, above->changed_);
    }
    return stamp;
}

}  // namespace engine
