/*
 * Fades a graphic from whatever alpha it has when enabled, using a repeating timer that ends
 * itself at zero.
 */
#include "game/effects/SelfAlphaDimmer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

namespace {

constexpr float kStepSeconds = 0.05f;
constexpr float kStepAlpha = 0.01f;

}  // namespace

SelfAlphaDimmer::SelfAlphaDimmer() { BindMethod("Dim", &SelfAlphaDimmer::Dim); }

void SelfAlphaDimmer::OnEnable() {
    graphic_ = Owner().GetComponent<engine::Graphic>();
    if (graphic_ == nullptr) {
        return;
    }
    color_ = graphic_->GetColor();
    // A timer left from an earlier enable would run beside the new one and double the pace.
    CancelInvoke("Dim");
    InvokeRepeating("Dim", kStepSeconds, kStepSeconds);
}

void SelfAlphaDimmer::Dim() {
    // From alpha 1, about 100 steps or five seconds.
    color_.a -= kStepAlpha;
    graphic_->SetColor(color_);
    if (color_.a <= 0.0f) {
        CancelInvoke("Dim");
    }
}

}  // namespace game
