#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Selectable;
}  // namespace engine

namespace game {

class FocusRing;

// A game controller on the menu and the panels: the d-pad or the left stick moves a focus ring to the nearest
// button in the direction pushed (scrolling a list on past its last button in view), A presses the button it is on and
// B goes back (B is the back key). It works on any screen, as it finds the buttons in the interface a player sees:
// visible, interactable and not covered. It stands aside while a level is in play, where the sticks aim and the
// triggers fire, and hides its ring once a mouse or a finger is used.
class GamepadNavigator : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<GamepadNavigator>> Instance{};
    // The one navigator of the run, made the first time it is asked for.
    static GamepadNavigator& Ensure();

    // The button the ring is on, or null while the ring is hidden.
    engine::Selectable* Focused() const;

    // A direction held this long starts to repeat, one step every interval after.
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.15f;
    // How far the left stick must be pushed to count as a direction.
    static constexpr float kStickPush = 0.5f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::optional<engine::Vector2> HeldDirection() const;
    // The direction to step in this frame, once when first pushed and then repeating while held.
    std::optional<engine::Vector2> StepThisFrame();

    FocusRing* ring_ = nullptr;
    engine::Ref<engine::Selectable> focused_;
    // Where the focused button was last seen, in window pixels: a new panel's buttons are picked from here.
    engine::Vector2 lastCentre_;
    bool inUse_ = false;
    std::optional<engine::Vector2> held_;
    // The step that scrolled a list to show the button beyond, still to be taken.
    std::optional<engine::Vector2> scrolledFor_;
    float repeatIn_ = 0.0f;
};

}  // namespace game
