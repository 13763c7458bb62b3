/*
 * Polls the listed panels each frame against the owner's canvas rectangle and acts only when a
 * panel crosses in or out, so animations are not restarted while it stays put.
 */
#include "game/effects/UIScalerOnTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIScalerOnTrigger::Update() {
    // Panels added at run time start as outside; the states already held are kept.
    inside_.resize(PanelsToScale.size(), false);
    const engine::Rect area = engine::RectTransform::Of(Owner()).CanvasRect();
    for (std::size_t i = 0; i < PanelsToScale.size(); ++i) {
        engine::GameObject* panel = PanelsToScale[i];
        // A hidden panel counts as outside, so hiding it also deselects it.
        const bool inside = panel != nullptr && panel->ActiveInHierarchy() &&
                            engine::RectTransform::Of(*panel).CanvasRect().Overlaps(area);
        if (inside != inside_[i]) {
            inside_[i] = inside;
            if (panel != nullptr) {
                Select(*panel, inside);
            }
        }
    }
}

void UIScalerOnTrigger::Select(engine::GameObject& panel, bool selected) {
    if (auto* animator = panel.GetComponent<engine::Animator>()) {
        animator->SetBool("selected", selected);
        return;
    }
    // An unfinished tween would fight the new one over the scale.
    engine::Tween::Kill(&panel);
    engine::Tween::Scale(&panel, selected ? selectedScale : 1.0f, scaleSeconds);
}

}  // namespace game
