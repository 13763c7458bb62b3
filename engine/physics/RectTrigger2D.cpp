/*
 * Ties a UI element's rectangle to the trigger system: enabling registers it there, and the system
 * then reads its pixel rectangle each frame and calls back to pass on overlaps that began or ended
 * to the object's handlers.
 */
#include "engine/physics/RectTrigger2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/HandlerCalls.h"
#include "engine/physics/RectTriggerSystem.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
Rect RectTrigger2D::PixelRect() const {
    const auto* rect = Owner().GetComponent<RectTransform>();
    return rect != nullptr ? rect->PixelRect() : Rect{};
}

void RectTrigger2D::NotifyEnter(RectTrigger2D& other) {
    CallHandlers<ITriggerHandler2D>(Owner(), [&](ITriggerHandler2D& handler) { handler.OnTriggerEnter2D(other); });
}

void RectTrigger2D::NotifyExit(RectTrigger2D& other) {
    CallHandlers<ITriggerHandler2D>(Owner(), [&](ITriggerHandler2D& handler) { handler.OnTriggerExit2D(other); });
}

void RectTrigger2D::OnEnable() {
    if (RectTriggerSystem* system = RectTriggerSystem::Instance()) {
        system->Add(*this);
    }
}

void RectTrigger2D::OnDisable() {
    // Existing, not Instance: switching a trigger off must not create a system just to leave it.
    if (RectTriggerSystem* system = RectTriggerSystem::Existing()) {
        system->Remove(*this);
    }
}

}  // namespace engine
