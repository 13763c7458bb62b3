/*
 * Keeps the top strip as wide as the screen while its boxes are laid out on at least kLaidOutWidth
 * units. AddTopBar pins the strip to the top edge, and Fit recomputes size and scale on enabling
 * and every frame, so a resized window is followed.
 */
#include "game/panels/TopBarFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiKit.h"

namespace game {

void TopBarFit::Fit() {
    engine::RectTransform& rect = engine::RectTransform::Of(Owner());
    const engine::Canvas* canvas = rect.GetCanvas();
    if (canvas == nullptr) {
        return;
    }
    const float width = canvas->Size().x;
    // On a canvas 1200 wide the scale is 0.75 and the size delta 400: laid out at 1600, drawn at
    // 1200. From 1600 up, the scale stays 1 and the delta 0.
    const float scale = std::min(1.0f, width / kLaidOutWidth);
    // Stretched over the screen's width, the strip grows by what the shrinking takes off again.
    rect.SetSizeDelta({width / scale - width, kHeight});
    rect.SetLocalScale({scale, scale});
}

engine::GameObject* AddTopBar(engine::GameObject& parent) {
    engine::GameObject* bar = ui::AddNode(parent, "TopBar");
    engine::RectTransform& rect = engine::RectTransform::Of(*bar);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // Scaling works about the pivot, so the top centre keeps the shrunken strip against the
    // screen's edge.
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta({0.0f, TopBarFit::kHeight});
    bar->AddComponent<TopBarFit>();
    return bar;
}

}  // namespace game
