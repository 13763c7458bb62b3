#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float value) {
    min_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::Clamp(float value) const {
    const float low = std::min(min_, max_);
    const float high = std::max(min_, max_);
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Raise(value_);
    }
}

float Slider::NormalizedValue() const {
    if (max_ == min_) {
        return 0.0f;
    }
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * normalized); }

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = Ref<RectTransform>(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = Ref<RectTransform>(handle);
    UpdateVisuals();
}

bool Slider::Vertical() const {
    return direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Vertical() ? 1 : 0;
    auto setAxis = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fill_.Get()) {
        fill->SetAnchorMin(setAxis(fill->AnchorMin(), Reversed() ? 1.0f - n : 0.0f));
        fill->SetAnchorMax(setAxis(fill->AnchorMax(), Reversed() ? 1.0f : n));
    }
    if (RectTransform* handle = handle_.Get()) {
        const float at = Reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(setAxis(handle->AnchorMin(), at));
        handle->SetAnchorMax(setAxis(handle->AnchorMax(), at));
    }
}

void Slider::FollowPointer(Vector2 pixel) {
    // The track is what the handle or fill moves in; without either, the slider itself.
    GameObject* track = &Owner();
    if (RectTransform* moving = handle_.Get() != nullptr ? handle_.Get() : fill_.Get()) {
        if (GameObject* parent = moving->Owner().Parent()) {
            track = parent;
        }
    }
    const Rect area = RectTransform::Of(*track).PixelRect();
    const float length = Vertical() ? area.height : area.width;
    if (length <= 0.0f) {
        return;
    }
    float n = std::clamp(Vertical() ? (pixel.y - area.y) / length : (pixel.x - area.x) / length, 0.0f, 1.0f);
    if (Reversed()) {
        n = 1.0f - n;
    }
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) {
        FollowPointer(data.position);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        FollowPointer(data.position);
    }
}

}  // namespace engine
