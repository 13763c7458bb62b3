#include "game/effects/AutoHide.h"

#include "engine/core/GameObject.h"

namespace game {

AutoHide::AutoHide() { BindMethod("Hide", &AutoHide::Hide); }

void AutoHide::OnEnable() {
    // A notice shown again before it went counts its time from the new showing.
    CancelInvoke("Hide");
    Invoke("Hide", delay);
}

void AutoHide::Hide() { Owner().SetActive(false); }

}  // namespace game
