/*
 * Passes the touch field's drag distance on to the look control only while the field is pressed.
 */
#include "game/player/PlayerScript.h"

#include "game/input/FixedTouchField.h"
#include "game/input/LookControl.h"

namespace game {

void PlayerScript::Update() {
    if (TouchField != nullptr && Look != nullptr && TouchField->Pressed) {
        Look->AddLook(TouchField->TouchDist);
    }
}

}  // namespace game
