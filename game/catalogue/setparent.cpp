/*
 * Moves its object under its parent's first child; without a parent, or when it already is that
 * child, nothing changes.
 */
#include "game/catalogue/setparent.h"

#include "engine/core/GameObject.h"

namespace game {

void setparent::OnEnable() {
    engine::GameObject* parent = Owner().Parent();
    if (parent == nullptr || parent->ChildCount() == 0) {
        return;
    }
    engine::GameObject* target = parent->GetChild(0);
    if (target != &Owner()) {
        Owner().SetParent(target);
    }
}

}  // namespace game
