#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    // Asked by every control every frame: the components are looked through in place, with no list made.
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            const CanvasGroup* group = ComponentCast<CanvasGroup>(component.get());
            if (group == nullptr || group->IsDestroying() || !group->Enabled()) {
                continue;
            }
            if (!group->interactable_) {
                return false;
            }
            if (group->ignoreParentGroups_) {
                return true;
            }
        }
    }
    return true;
}

}  // namespace engine
