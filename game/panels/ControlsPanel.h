#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class ButtonState;
class LevelManager;
class PlayerController;

// The in-play controls: two fire buttons, scope, weapon change and auto-shoot, the crosshair, and the desktop
// keys (Space fires, Q or the right mouse button scopes, E changes weapon). Both the player and the autoplay
// bot act through these.
class ControlsPanel : public engine::Component {
public:
    engine::Button* fireLeft = nullptr;
    engine::Button* fireRight = nullptr;
    ButtonState* fireLeftState = nullptr;
    ButtonState* fireRightState = nullptr;
    engine::Button* scopeButton = nullptr;
    engine::Button* weaponChangeButton = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::Toggle* autoShootToggle = nullptr;
    // The uses of auto-shoot left, on a badge at the control's corner.
    engine::Text* autoShootCounterText = nullptr;
    // The in-level tips beside the auto-shoot and weapon-change controls.
    engine::GameObject* autoShootTutorial = nullptr;
    engine::GameObject* weaponChangeTutorial = nullptr;
    engine::Image* crosshair = nullptr;
    // Everything the panel shows, switched as one.
    engine::GameObject* group = nullptr;

    // Held by the bot as a finger would hold a fire button.
    bool firePressed = false;

    // Whether either fire button, the fire key or the bot holds fire.
    bool FireHeld() const;
    void PressScope();
    void PressWeaponChange();
    // Pauses a level in play; the pause panel's own buttons resume it.
    void PressPause();
    void AutoShootChanged(bool on);
    // The level controller decides when the auto-shoot control and the tips show, and counts the uses.
    void ConnectLevel(LevelManager& level) const;

protected:
    void Update() override;

private:
    PlayerController* Player() const;
};

// The controls on their own canvas under `parent`.
ControlsPanel* BuildControlsPanel(engine::GameObject* parent);

}  // namespace game
