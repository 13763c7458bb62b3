#include "game/player/GunViewFit.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

}  // namespace

float GunViewFit::FieldOfViewFor(float wideFieldOfView, float aspect) {
    if (aspect >= kLayoutAspect || aspect <= 0.0f) {
        return wideFieldOfView;
    }
    const float halfTangent = std::tan(wideFieldOfView * 0.5f * kDegreesToRadians) * kLayoutAspect / aspect;
    return 2.0f * std::atan(halfTangent) / kDegreesToRadians;
}

void GunViewFit::LateUpdate() {
    if (gunCamera != nullptr) {
        gunCamera->SetFieldOfView(FieldOfViewFor(wideFieldOfView, gunCamera->Aspect()));
    }
}

}  // namespace game
