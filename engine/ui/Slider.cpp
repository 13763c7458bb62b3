/*
 * Turns pointer positions and assigned numbers into one clamped value and shows it through
 * anchors. A press or drag runs through FollowPointer and SetNormalizedValue to Set, which stores
 * the value, moves the rects and then raises the event. Changing a bound or the whole-number mode
 * sends the current value through Set again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float value) {
    min_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its share of the range has changed, so the
    // rects are moved here as well.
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
    // std::clamp needs its bounds in order, so a minimum above the maximum is sorted first.
    const float low = std::min(min_, max_);
    const float high = std::max(min_, max_);
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // Compared after clamping, so dragging on past an end raises nothing more.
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
    // Bounds may run backwards: from 10 to 0, a value of 8 gives -2 / -10 = 0.2.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * normalized); }

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = Ref<RectTransform>(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = Ref<RectTransform>(handle);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    auto setX = [](Vector2 v, float x) {
        v.x = x;
        return v;
    };
    if (RectTransform* fill = fill_.Get()) {
        fill->SetAnchorMin(setX(fill->AnchorMin(), 0.0f));
        fill->SetAnchorMax(setX(fill->AnchorMax(), n));
    }
    if (RectTransform* handle = handle_.Get()) {
        handle->SetAnchorMin(setX(handle->AnchorMin(), n));
        handle->SetAnchorMax(setX(handle->AnchorMax(), n));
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
    if (area.width <= 0.0f) {
        return;
    }
    // On a track starting at pixel 100 and 200 wide, a press at 150 gives 0.25.
    SetNormalizedValue(std::clamp((pixel.x - area.x) / area.width, 0.0f, 1.0f));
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
