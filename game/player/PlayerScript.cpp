#include "game/player/PlayerScript.h"

#include "game/player/FixedTouchField.h"
#include "game/player/LookControl.h"

namespace game {

void PlayerScript::Update() {
    if (TouchField != nullptr && Look != nullptr && TouchField->Pressed) {
        Look->AddLook(TouchField->TouchDist);
    }
}

}  // namespace game
