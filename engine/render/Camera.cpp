#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSettings.h"

namespace engine {

const SkyGradient& Camera::Sky() const { return sky_ ? *sky_ : RenderSettings::Sky(); }

Rect Camera::PixelRect() const {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    return {viewport_.x * width, viewport_.y * height, viewport_.width * width, viewport_.height * height};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Quaternion Camera::ViewRotation() const { return GetTransform().Rotation() * viewOffset_; }

Matrix4 Camera::ViewMatrix() const {
    // Scale on a camera's parents must not squash the view.
    return Matrix4::TRS(GetTransform().Position(), ViewRotation(), Vector3::One()).Inverse();
}

Matrix4 Camera::ProjectionMatrix() const { return Matrix4::Perspective(fieldOfView_, Aspect(), near_, far_); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = ViewMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = ProjectionMatrix().MultiplyPoint(view);
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // Walk from the eye through the point on the near plane until the view
    // depth matches, which keeps the point on the pixel's line of sight.
    const Ray ray = ViewportPointToRay({viewport.x, viewport.y});
    const Vector3 forward = GetTransform().Forward();
    const float alongForward = Vector3::Dot(ray.direction, forward);
    const Vector3 eye = GetTransform().Position();
    return eye + ray.direction * (viewport.z / alongForward);
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Matrix4 inverse = (ProjectionMatrix() * ViewMatrix()).Inverse();
    const Vector3 ndc{viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, -1.0f};
    const Vector3 onNear = inverse.MultiplyPoint(ndc);
    const Vector3 onFar = inverse.MultiplyPoint({ndc.x, ndc.y, 1.0f});
    return {onNear, (onFar - onNear).Normalized()};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Rect pixels = PixelRect();
    return ViewportPointToRay({(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height});
}

namespace {

// Cameras that are active and enabled, so that finding the main camera (which
// aiming code does many times a frame) never walks the whole scene.
ProcessStatic<std::vector<Camera*>> liveCameras{};

}  // namespace

void Camera::OnEnable() { liveCameras->push_back(this); }

void Camera::OnDisable() { std::erase(liveCameras.Get(), this); }

Camera* Camera::Main() {
    // The lowest depth wins, then the first switched on: the first main
    // camera in draw order.
    Camera* main = nullptr;
    for (Camera* camera : liveCameras.Get()) {
        if (camera->Owner().CompareTag(kMainCameraTag) && (main == nullptr || camera->depth_ < main->depth_)) {
            main = camera;
        }
    }
    return main;
}

std::vector<Camera*> Camera::AllInDrawOrder(const Runtime& runtime) {
    std::vector<Camera*> cameras;
    for (const auto& root : runtime.Roots()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            if (camera->Enabled()) {
                cameras.push_back(camera);
            }
        }
    }
    // Stable, so cameras of equal depth keep hierarchy order from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

}  // namespace engine
