/*
 * Renames the owner's direct children by index, so with the default fields child 0 becomes "Object
 * (1)".
 */
#include "game/catalogue/LevelNames.h"

#include "engine/core/GameObject.h"

namespace game {

void LevelNames::OnEnable() {
    engine::GameObject& owner = Owner();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        owner.GetChild(i)->SetName(_preName + std::to_string(i + startIndex) + _postName);
    }
}

}  // namespace game
