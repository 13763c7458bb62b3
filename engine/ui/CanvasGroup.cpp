#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) {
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
