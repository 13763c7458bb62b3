/*
 * Lays the children out again every frame in two passes. The first collects the active ones and
 * adds up their sizes and gaps; the second walks from one end and moves each along the stacking
 * axis only.
 */
#include "game/panels/level/StackLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void StackLayout::LateUpdate() {
    std::vector<engine::RectTransform*> shown;
    float total = 0.0f;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        engine::GameObject* child = Owner().GetChild(i);
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (rect == nullptr || !child->ActiveSelf()) {
            continue;
        }
        // No gap before the first child: heights 100 and 50 with spacing 12 give 162.
        total += (vertical ? rect->SizeDelta().y : rect->SizeDelta().x) + (shown.empty() ? 0.0f : spacing);
        shown.push_back(rect);
    }
    // Down from the top for a column, left to right for a row.
    float at = vertical ? total / 2.0f : -total / 2.0f;
    for (engine::RectTransform* rect : shown) {
        engine::Vector2 position = rect->AnchoredPosition();
        if (vertical) {
            // Positions are centres, so children need a centred pivot and anchor. With that total,
            // at starts at 81 and the centres land at 31 and -56.
            position.y = at - rect->SizeDelta().y / 2.0f;
            at -= rect->SizeDelta().y + spacing;
        } else {
            position.x = at + rect->SizeDelta().x / 2.0f;
            at += rect->SizeDelta().x + spacing;
        }
        rect->SetAnchoredPosition(position);
    }
}

}  // namespace game
