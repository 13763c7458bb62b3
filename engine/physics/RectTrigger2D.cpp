#include "engine/physics/RectTrigger2D.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/RectTriggerSystem.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class Call>
void ForEachHandler(GameObject& object, const Call& call) {
    // Gathered first: a handler may add or remove components.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<ITriggerHandler2D*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& handler : handlers) {
        if (Component* component = handler.Get(); component != nullptr && component->IsActiveAndEnabled()) {
            call(*dynamic_cast<ITriggerHandler2D*>(component));
        }
    }
}

}  // namespace

Rect RectTrigger2D::PixelRect() const {
    const auto* rect = Owner().GetComponent<RectTransform>();
    return rect != nullptr ? rect->PixelRect() : Rect{};
}

void RectTrigger2D::NotifyEnter(RectTrigger2D& other) {
    ForEachHandler(Owner(), [&](ITriggerHandler2D& handler) { handler.OnTriggerEnter2D(other); });
}

void RectTrigger2D::NotifyExit(RectTrigger2D& other) {
    ForEachHandler(Owner(), [&](ITriggerHandler2D& handler) { handler.OnTriggerExit2D(other); });
}

void RectTrigger2D::OnEnable() {
    if (RectTriggerSystem* system = RectTriggerSystem::Instance()) {
        system->Add(*this);
    }
}

void RectTrigger2D::OnDisable() {
    if (RectTriggerSystem* system = RectTriggerSystem::Existing()) {
        system->Remove(*this);
    }
}

}  // namespace engine
