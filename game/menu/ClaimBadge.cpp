/*
 * Adds a round mark to a button and shows or hides it by polling a check function. Update runs the
 * check on unscaled time, so the polling doesn't depend on the game's time scale.
 */
#include "game/menu/ClaimBadge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiKit.h"
#include "game/panels/level/PanelKit.h"

namespace game {

namespace {

constexpr float kMarkSize = 46.0f;
constexpr float kRecheckSeconds = 0.5f;
constexpr engine::Color kMarkFill{0.9f, 0.18f, 0.16f, 1.0f};

}  // namespace

// The check is called without a null test, so it must be a real function. The mark's centre sits
// 16.1 units in from both edges, so the 46-unit mark juts out 6.9 units.
ClaimBadge* ClaimBadge::Add(engine::GameObject& button, float width, float height, Check canClaim) {
    auto* badge = button.AddComponent<ClaimBadge>();
    badge->canClaim_ = canClaim;
    badge->mark_ =
        ui::AddPlaced(button, "ClaimBadge", {0.5f, 0.5f},
                      {width / 2.0f - kMarkSize * 0.35f, height / 2.0f - kMarkSize * 0.35f}, {kMarkSize, kMarkSize});
    panel::FillRounded(*badge->mark_, kMarkFill, kMarkSize / 2.0f);
    panel::AddLabel(*badge->mark_, "Mark", "!", {}, {kMarkSize, kMarkSize}, 32.0f, panel::kText);
    badge->mark_->SetActive(false);
    return badge;
}

void ClaimBadge::Update() {
    // The wait starts at zero, so the first update asks at once.
    wait_ -= engine::Time::UnscaledDeltaTime();
    if (wait_ > 0.0f) {
        return;
    }
    wait_ = kRecheckSeconds;
    mark_->SetActive(canClaim_());
}

}  // namespace game
