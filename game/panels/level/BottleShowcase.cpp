/*
 * Keeps a small camera's picture aligned with a window of the panel. Each late update swaps the
 * cover against the window, then, while the window is open and a camera is set, maps the window's
 * pixels to the camera's viewport and moves the camera to take in the row of bottles. Nothing is
 * remembered between frames, so moved, added or hidden bottles are picked up on the next one.
 */
#include "game/panels/level/BottleShowcase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Angles.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/panels/level/Spinner.h"

namespace game {

namespace {

// Room around the bottles, in stage units, and the closest the camera comes.
constexpr float kMargin = 20.0f;
constexpr float kNearest = 70.0f;

}  // namespace

void BottleShowcase::LateUpdate() {
    const bool open = window != nullptr && window->ActiveSelf();
    if (cover != nullptr) {
        cover->SetActive(!open);
    }
    if (!open || camera == nullptr) {
        return;
    }
    FitViewport();
    FrameBottles();
}

void BottleShowcase::FitViewport() {
    const engine::Vector2 screen = engine::Canvas::ScreenSize();
    // A screen without a size would make the divisions below meaningless.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    const engine::Rect pixels = engine::RectTransform::Of(*window).PixelRect();
    // The viewport is given in fractions of the screen: a window 480 pixels wide starting at 960
    // on a 1920 screen gets x 0.5 and width 0.25.
    camera->SetViewportRect(
        {pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x, pixels.height / screen.y});
}

void BottleShowcase::FrameBottles() {
    if (stage == nullptr) {
        return;
    }
    // The limits start crossed, so if no active child has a Spinner, left stays greater than right
    // and the camera is left where it was.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (int i = 0; i < stage->ChildCount(); ++i) {
        const engine::GameObject* child = stage->GetChild(i);
        if (child->ActiveSelf() && child->GetComponent<Spinner>() != nullptr) {
            const float x = child->GetTransform().LocalPosition().x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (left > right) {
        return;
    }
    // Far enough back that the whole row fits the window's width.
    const float halfWidth = (right - left) / 2.0f + kMargin;
    // Turns the vertical field of view into half the horizontal one: 60 degrees at aspect 2 gives
    // atan(0.577 * 2), about 49 degrees.
    const float halfAngle =
        std::atan(std::tan(camera->FieldOfView() * 0.5f * engine::kDegreesToRadians) * camera->Aspect());
    // With that angle, bottles at -100 and 100 need 120 / 1.155, about 104 units; bottles at -40
    // and 40 need only 52, so kNearest holds the camera at 70.
    const float distance = std::max(kNearest, halfWidth / std::tan(halfAngle));
    engine::Transform& view = camera->GetTransform();
    engine::Vector3 position = view.LocalPosition();
    position.x = (left + right) / 2.0f;
    // The camera stands on the negative z side of the stage; its height is kept as it was set.
    position.z = -distance;
    view.SetLocalPosition(position);
}

}  // namespace game
