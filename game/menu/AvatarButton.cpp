/*
 * Passes a press of the Button on the same object to the avatar panel with this avatar's index. It
 * listens only while enabled, so enabling it again doesn't double the presses.
 */
#include "game/menu/AvatarButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/PlayerAvatarMP.h"

namespace game {

void AvatarButton::Press() {
    if (panel != nullptr) {
        panel->SelectPlayerAvatar(picIndex);
    }
}

void AvatarButton::OnEnable() {
    if (auto* button = Owner().GetComponent<engine::Button>()) {
        button->onClick.Add(this, &AvatarButton::Press);
    }
}

void AvatarButton::OnDisable() {
    if (auto* button = Owner().GetComponent<engine::Button>()) {
        button->onClick.Remove(this, &AvatarButton::Press);
    }
}

}  // namespace game
