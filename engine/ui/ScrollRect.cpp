/*
 * Moves a content rectangle behind a viewport. Dragging, the wheel and ScrollBy each propose a
 * position, Offset measures how far it would pull the content's edge inside the view, and the
 * corrected position goes through SetContentPosition, which raises the event. LateUpdate handles
 * the wheel, springs elastic content back, applies inertia, and during a drag estimates the
 * velocity that carries on after release. Bounds are recomputed from the transforms at each query.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// In canvas units per second. Decay alone only approaches zero, so slower speeds are cut to a
// stop.
constexpr float kStillSpeed = 1.0f;
// How far one notch of the wheel moves the content, in canvas units.
constexpr float kWheelStep = 120.0f;

// Axis 0 is x and 1 is y; this overload returns a reference so that loops can assign to one
// component.
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Low(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Pulling past the edge moves the content less and less, so it feels held
// back by a rubber band.
float RubberDelta(float overStretching, float viewSize) {
    // Keeps the sign of the pull and stays below the view size: in a view of 400, a pull of 100
    // shows as about 48 and one of 400 as about 142.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Critically damped approach to `target` in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for long frames too, so a large dt does not
    // make the motion blow up. `velocity` is both read and updated, so the caller must keep it
    // between frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

void ScrollRect::Awake() {
    RectTransform* viewport = Viewport();
    if (viewport != nullptr && viewport->Owner().GetComponent<RectMask>() == nullptr) {
        viewport->Owner().AddComponent<RectMask>();
    }
}

RectTransform* ScrollRect::Viewport() const { return &RectTransform::Of(Owner()); }

// Pointer positions are divided by this to get canvas units. Off a canvas, the scale is worked out
// from the screen size.
float ScrollRect::CanvasScale() const {
    const Canvas* canvas = Viewport()->GetCanvas();
    return canvas != nullptr ? canvas->ScaleFactor() : Canvas::ScaleFor(Canvas::ScreenSize());
}

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    Bounds bounds;
    bounds.view = Viewport()->CanvasRect();
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        // Without content both rectangles are equal, so no offset is found and nothing counts as
        // hidden.
        bounds.content = bounds.view;
        return bounds;
    }
    bounds.content = content->CanvasRect();
    // Content smaller than the view rests where its pivot puts it.
    for (int axis = 0; axis < 2; ++axis) {
        // Pads small content to the view's size, split by its pivot. With a view of 400, content
        // of 300 and pivot 0.5, the low edge moves down 50 and the size becomes 400, so the edge
        // tests hold it in place.
        const float missing = Size(bounds.view, axis) - Size(bounds.content, axis);
        if (missing > 0.0f) {
            const float pivot = Axis(content->Pivot(), axis);
            (axis == 0 ? bounds.content.x : bounds.content.y) -= missing * pivot;
            (axis == 0 ? bounds.content.width : bounds.content.height) += missing;
        }
    }
    return bounds;
}

// Zero for unrestricted movement and for locked axes.
Vector2 ScrollRect::Offset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) {
        return offset;
    }
    const Bounds bounds = CurrentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) {
            continue;
        }
        const float low = Low(bounds.content, axis) + Axis(delta, axis);
        const float high = low + Size(bounds.content, axis);
        const float viewLow = Low(bounds.view, axis);
        const float viewHigh = viewLow + Size(bounds.view, axis);
        // With a view of 0..400 and content of 0..1000, a delta of 30 gives -30, and a delta of
        // -650 puts the high edge at 350 and gives 50. The tolerance keeps rounding from counting
        // as a gap. Content is at least as large as the view here, so one branch per axis is
        // enough.
        if (viewLow - low < -0.001f) {
            Axis(offset, axis) = viewLow - low;
        } else if (viewHigh - high > 0.001f) {
            Axis(offset, axis) = viewHigh - high;
        }
    }
    return offset;
}

// Locked axes keep their current value. The event is raised only on a real change and after the
// write, so listeners read the new position.
void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
        onValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || content_.Get() == nullptr) {
        return;
    }
    dragging_ = true;
    // From where the finger went down, so the content stays under it
    // although the drag only starts once it has moved a little.
    pointerStart_ = data.pressPosition / CanvasScale();
    contentStart_ = content_->AnchoredPosition();
    // Taking hold of content that is still gliding stops it.
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!dragging_ || !IsActiveAndEnabled() || content == nullptr) {
        return;
    }
    // Measured from the start of the drag rather than added up per event, so edge corrections do
    // not pile up. Offset wants a delta from where the content is now, hence the subtraction.
    Vector2 position = contentStart_ + (data.position / CanvasScale() - pointerStart_);
    const Vector2 offset = Offset(position - content->AnchoredPosition());
    position += offset;
    if (movement_ == MovementType::Elastic) {
        const Bounds bounds = CurrentBounds();
        for (int axis = 0; axis < 2; ++axis) {
            if (Axis(offset, axis) != 0.0f) {
                // The position has already been pulled back to the edge; subtracting the softened
                // offset lets part of the pull show again.
                Axis(position, axis) -= RubberDelta(Axis(offset, axis), Size(bounds.view, axis));
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::ScrollBy(Vector2 delta) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    // Drops leftover speed so that inertia does not carry the content on after the step.
    velocity_ = Vector2::Zero();
    Vector2 position = content->AnchoredPosition() + delta;
    position += Offset(position - content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    // Runs before the offset and position are read, so they include the wheel's move.
    ScrollByWheel();
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = Offset(Vector2::Zero());
    Vector2 position = content->AnchoredPosition();
    if (!dragging_ && dt > 0.0f && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity_, axis);
            if (movement_ == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                const float at = Axis(position, axis);
                // The spring aims at the nearest edge, and the speed from a flick feeds into it.
                Axis(position, axis) = SmoothDamp(at, at + Axis(offset, axis), speed, elasticity_, dt);
                if (std::abs(speed) < kStillSpeed) {
                    speed = 0.0f;
                }
            } else if (inertia_) {
                // The rate is the share of speed left after one second: 1000 falls to 135 at
                // 0.135, however many frames that second is cut into.
                speed *= std::pow(decelerationRate_, dt);
                if (std::abs(speed) < kStillSpeed) {
                    speed = 0.0f;
                }
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        // Trims the inertia step at the edge before it is written, so clamped content does not
        // overshoot.
        if (movement_ == MovementType::Clamped) {
            position += Offset(position - content->AnchoredPosition());
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        // Smooths the speed over recent frames: a frame of 0.02 s blends in a fifth of the new
        // value, and one of 0.1 s or longer replaces it.
        const Vector2 moved = (content->AnchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, std::min(1.0f, dt * 10.0f));
    }
    // Recorded outside drags too, so the first frame of a drag measures only its own movement.
    previousPosition_ = content->AnchoredPosition();
}

void ScrollRect::ScrollByWheel() {
    const Vector2 notches = Input::MouseScrollDelta();
    // Relies on LateUpdate having checked that there is content, as content_ is used below without
    // a test.
    if (dragging_ || (notches.x == 0.0f && notches.y == 0.0f) ||
        !Viewport()->PixelRect().Contains(Input::MousePosition())) {
        return;
    }
    // A row that only moves sideways takes the plain wheel too: turning it away moves on along the row.
    Vector2 step{-notches.x, -notches.y};
    if (!vertical_) {
        step.x += -notches.y;
        step.y = 0.0f;
    }
    Vector2 position = content_->AnchoredPosition() + step * kWheelStep;
    position += Offset(position - content_->AnchoredPosition());
    velocity_ = Vector2::Zero();
    SetContentPosition(position);
}

// With a view of 0..400 and content 1000 long starting at -150, 600 units are hidden and 150 lie
// before the view, giving 0.25. Elastic overshoot can go outside 0..1. When nothing is hidden, the
// branch avoids dividing by zero.
Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds bounds = CurrentBounds();
    Vector2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Size(bounds.content, axis) - Size(bounds.view, axis);
        const float before = Low(bounds.view, axis) - Low(bounds.content, axis);
        Axis(normalized, axis) = hidden <= 0.0f ? (before > 0.0f ? 1.0f : 0.0f) : before / hidden;
    }
    return normalized;
}

// Inverse of NormalizedPosition: 0.25 of 600 hidden units puts the low edge 150 before the view's.
// It writes the position directly, so it also works on an axis locked against dragging.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const Bounds bounds = CurrentBounds();
    const float hidden = Size(bounds.content, axis) - Size(bounds.view, axis);
    const float wantedLow = Low(bounds.view, axis) - value * hidden;
    Vector2 anchored = content->AnchoredPosition();
    Axis(anchored, axis) += wantedLow - Low(bounds.content, axis);
    if (anchored != content->AnchoredPosition()) {
        content->SetAnchoredPosition(anchored);
        onValueChanged.Raise(NormalizedPosition());
    }
}

}  // namespace engine
