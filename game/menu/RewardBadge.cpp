/*
 * Hangs a red mark on a button and shows or hides it each frame by asking a callback.
 */
#include "game/menu/RewardBadge.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/UiKit.h"
#include "game/panels/level/PanelKit.h"

namespace game {
namespace {

constexpr float kBadgeSize = 46.0f;

}  // namespace

RewardBadge* RewardBadge::Add(engine::GameObject& button, std::function<bool()> ready) {
    engine::GameObject* mark = ui::AddPlaced(button, "Badge", {1.0f, 1.0f}, {-10.0f, -10.0f}, {kBadgeSize, kBadgeSize});
    panel::AddIcon(*mark, "BadgeDisc", "disc", {}, kBadgeSize, {0.92f, 0.2f, 0.2f, 1.0f});
    panel::AddLabel(*mark, "BadgeMark", "!", {0.0f, 2.0f}, {kBadgeSize, kBadgeSize}, 34.0f, engine::Color::White());
    // The component sits on the button, not on the mark, so hiding the mark does not switch off
    // the object that has to show it again.
    auto* badge = button.AddComponent<RewardBadge>();
    badge->ready = std::move(ready);
    badge->mark = mark;
    // Sets the mark at once instead of leaving it showing until the first frame's update.
    badge->Update();
    return badge;
}

void RewardBadge::Update() {
    if (mark != nullptr) {
        // An empty callback counts as not ready; calling it would throw. Whatever it captures by
        // reference must outlive the badge.
        mark->SetActive(ready && ready());
    }
}

}  // namespace game
