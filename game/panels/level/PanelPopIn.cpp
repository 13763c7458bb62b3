/*
 * Restarts two independent tweens on every enable, one on the group's alpha and one on the card's
 * scale. Either pointer may be null, and its half is then skipped.
 */
#include "game/panels/level/PanelPopIn.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void PanelPopIn::OnEnable() {
    if (group != nullptr) {
        // A tween left from an earlier showing would fight the new one over the same alpha.
        engine::Tween::Kill(group);
        group->SetAlpha(0.0f);
        engine::Tween::Fade(group, 1.0f, kFadeSeconds).SetUpdate(true);
    }
    if (card != nullptr) {
        engine::Tween::Kill(card);
        engine::RectTransform::Of(*card).SetLocalScale({kStartScale, kStartScale});
        engine::Tween::Scale(card, 1.0f, kGrowSeconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
}

}  // namespace game
