/*
 * Sets the gun camera's vertical field of view again in each late update, so a change of aspect is
 * followed.
 */
#include "game/player/GunViewFit.h"

#include <cmath>

#include "engine/math/Angles.h"
#include "engine/render/Camera.h"

namespace game {

float GunViewFit::FieldOfViewFor(float wideFieldOfView, float aspect) {
    if (aspect >= kLayoutAspect || aspect <= 0.0f) {
        return wideFieldOfView;
    }
    // With 60 degrees on a 4:3 screen, 0.577 * 1.333 gives 0.770, so the view becomes about 75.2
    // degrees.
    const float halfTangent = std::tan(wideFieldOfView * 0.5f * engine::kDegreesToRadians) * kLayoutAspect / aspect;
    return 2.0f * std::atan(halfTangent) / engine::kDegreesToRadians;
}

void GunViewFit::LateUpdate() {
    if (gunCamera != nullptr) {
        gunCamera->SetFieldOfView(FieldOfViewFor(wideFieldOfView, gunCamera->Aspect()));
    }
}

}  // namespace game
