/*
 * Finds the light that acts as the sun and tells which way it shines.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Vector3 Light::Direction() const { return GetTransform().Forward(); }

// Searches the roots in order; null when no light is enabled, so callers must check.
Light* Light::FindSun(const Runtime& runtime) {
    for (const auto& root : runtime.Roots()) {
        for (Light* light : root->GetComponentsInChildren<Light>()) {
            if (light->Enabled()) {
                return light;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
