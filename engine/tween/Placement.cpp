#include "engine/tween/Placement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponent.h"

namespace engine::placement {
namespace {

// A UI element is placed by its RectTransform: its anchored position and its
// own scale are what the canvas draws, so those are what move; the depth and
// the third scale axis stay with the transform. An element drawn on a canvas
// without a RectTransform of its own fills its parent, which is what a new
// stretched one describes.
bool IsUiElement(const GameObject& object) {
    return object.GetComponent<UiComponent>() != nullptr || object.GetComponentInParent<Canvas>() != nullptr;
}

const RectTransform* ExistingLayout(const GameObject& object) {
    return IsUiElement(object) ? object.GetComponent<RectTransform>() : nullptr;
}

}  // namespace

Vector3 LocalPosition(const GameObject& object) {
    const Vector3 local = object.GetTransform().LocalPosition();
    if (!IsUiElement(object)) {
        return local;
    }
    const RectTransform* layout = ExistingLayout(object);
    const Vector2 anchored = layout != nullptr ? layout->AnchoredPosition() : Vector2::Zero();
    return {anchored.x, anchored.y, local.z};
}

void SetLocalPosition(GameObject& object, const Vector3& position) {
    if (!IsUiElement(object)) {
        object.GetTransform().SetLocalPosition(position);
        return;
    }
    RectTransform::Of(object).SetAnchoredPosition({position.x, position.y});
    Vector3 local = object.GetTransform().LocalPosition();
    local.z = position.z;
    object.GetTransform().SetLocalPosition(local);
}

Vector3 LocalScale(const GameObject& object) {
    const Vector3 local = object.GetTransform().LocalScale();
    if (!IsUiElement(object)) {
        return local;
    }
    const RectTransform* layout = ExistingLayout(object);
    const Vector2 scale = layout != nullptr ? layout->LocalScale() : Vector2::One();
    return {scale.x, scale.y, local.z};
}

void SetLocalScale(GameObject& object, const Vector3& scale) {
    if (!IsUiElement(object)) {
        object.GetTransform().SetLocalScale(scale);
        return;
    }
    RectTransform::Of(object).SetLocalScale({scale.x, scale.y});
    Vector3 local = object.GetTransform().LocalScale();
    local.z = scale.z;
    object.GetTransform().SetLocalScale(local);
}

}  // namespace engine::placement
