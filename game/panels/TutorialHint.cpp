/*
 * Builds a hint made of a pointer and a text bubble beside a control, and makes it bob. Add places
 * a root of almost no size on the target and lays pointer and bubble outwards from it along the
 * direction given by Away. Update then moves the root alone, so both parts travel together.
 */
#include "game/panels/TutorialHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiKit.h"
#include "game/panels/ControlHint.h"
#include "game/panels/level/PanelKit.h"

namespace game {
namespace {

constexpr float kLargestPointer = 60.0f;
constexpr float kBobLength = 12.0f;
constexpr float kBobsPerSecond = 1.4f;

// The way from the control out to the advice.
engine::Vector2 Away(TutorialHint::Side side) {
    switch (side) {
        case TutorialHint::Side::Above:
            return {0.0f, 1.0f};
        case TutorialHint::Side::Below:
            return {0.0f, -1.0f};
        case TutorialHint::Side::Left:
            return {-1.0f, 0.0f};
        default:
            return {1.0f, 0.0f};
    }
}

// The arrow points opposite to Away: advice on the left of a control has to point right to reach
// it.
const char* PointerIcon(TutorialHint::Side side) {
    switch (side) {
        case TutorialHint::Side::Above:
            return "point_down";
        case TutorialHint::Side::Below:
            return "point_up";
        case TutorialHint::Side::Left:
            return "point_right";
        default:
            return "point_left";
    }
}

}  // namespace

engine::GameObject* TutorialHint::Add(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                                      engine::Vector2 target, Side side, const std::string& text,
                                      engine::Vector2 bubble, float shift) {
    engine::GameObject* root = ui::AddPlaced(parent, std::move(name), anchor, target, {1.0f, 1.0f});
    // Drawn in full and never dimmed with the panel it stands on: the tutorial dims what is off its road.
    panel::AddGroup(*root)->SetIgnoreParentGroups(true);
    const engine::Vector2 away = Away(side);
    // Follows the bubble's height up to the limit: a bubble 96 high would give 76.8 and gets 60,
    // one 50 high gets 40.
    const float pointerSize = std::min(kLargestPointer, bubble.y * 0.8f);
    const bool sideways = away.x != 0.0f;
    engine::Image* pointer =
        panel::AddIcon(*root, "Pointer", PointerIcon(side), away * (pointerSize * 0.5f), pointerSize, panel::kTitle);
    pointer->SetRaycastTarget(false);
    // Distance from the target to the bubble's centre. For a bubble 440 wide on the right it is 60
    // + 220 = 280, so the bubble begins at 60, just where the pointer ends.
    const float reach = pointerSize + (sideways ? bubble.x : bubble.y) * 0.5f;
    // The shift runs across the pointing direction, so it slides the bubble sideways without
    // changing its distance from the control.
    const engine::Vector2 along = sideways ? engine::Vector2{0.0f, shift} : engine::Vector2{shift, 0.0f};
    // The bubble is switched on itself, which leaves the root as the one switch for the whole
    // hint.
    AddControlHint(*root, "Bubble", {0.5f, 0.5f}, away * reach + along, bubble, text)->SetActive(true);
    auto* hint = root->AddComponent<TutorialHint>();
    hint->side = side;
    // Must equal the position given to the root, since Update sets the position from it afresh
    // instead of adding to the last one.
    hint->rest = target;
    root->SetActive(false);
    return root;
}

void TutorialHint::Update() {
    // Real time: the hint keeps moving while a level is paused or its time is slowed.
    const double phase = engine::Time::RealtimeSinceStartup() * kBobsPerSecond * 2.0 * std::numbers::pi;
    // Adding 1 to the sine keeps the lift between 0 and 12, so the hint moves out from its resting
    // place and back but never further in over the control.
    const float lift = kBobLength * 0.5f * (1.0f + static_cast<float>(std::sin(phase)));
    engine::RectTransform::Of(Owner()).SetAnchoredPosition(rest + Away(side) * lift);
}

}  // namespace game
