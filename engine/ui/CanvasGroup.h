#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

class GameObject;

// Fades, disables or lets clicks through a whole subtree at once. Each
// setting combines with the groups above unless `ignoreParentGroups` is set.
class CanvasGroup : public UiComponent {
public:
    UiRole Role() const override { return UiRole::Group; }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether the groups on `object` and above let its controls be used.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
