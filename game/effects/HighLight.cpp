/*
 * Keeps a copy of the object's material from Start and, in debug builds, swaps it for a glowing
 * variant or back on a key press.
 */
#include "game/effects/HighLight.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void HighLight::Start() {
    if (auto* renderer = Owner().GetComponent<engine::MeshRenderer>()) {
        defaultShader_ = renderer->GetMaterial();
        // Stays false without a renderer, so Update never applies an empty default material.
        remembered_ = true;
    }
}

#ifndef NDEBUG
void HighLight::Update() {
    auto* renderer = Owner().GetComponent<engine::MeshRenderer>();
    if (!remembered_ || renderer == nullptr) {
        return;
    }
    if (engine::Input::GetKeyDown(engine::Key::G)) {
        // Built from the remembered material, so repeated presses do not pile up changes.
        engine::Material outlined = defaultShader_;
        outlined.rimLit = true;
        outlined.emission = glow;
        renderer->SetMaterial(outlined);
    } else if (engine::Input::GetKeyDown(engine::Key::D)) {
        renderer->SetMaterial(defaultShader_);
    }
}
#endif

}  // namespace game
