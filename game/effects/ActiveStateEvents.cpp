/*
 * Turns each enable and disable into a delayed event through methods bound by name.
 */
#include "game/effects/ActiveStateEvents.h"

namespace game {

ActiveStateEvents::ActiveStateEvents() {
    BindMethod("RaiseEnable", &ActiveStateEvents::RaiseEnable);
    BindMethod("RaiseDisable", &ActiveStateEvents::RaiseDisable);
}

void ActiveStateEvents::OnEnable() { Invoke("RaiseEnable", delayEnable); }

void ActiveStateEvents::OnDisable() {
    // With the flag off, even a showing shorter than delayEnable still leads to onEnable.
    if (cancelEnableInvokeOnDisable) {
        CancelInvoke("RaiseEnable");
    }
    Invoke("RaiseDisable", delayDisable);
}

void ActiveStateEvents::RaiseEnable() { onEnable.Raise(); }

void ActiveStateEvents::RaiseDisable() { onDisable.Raise(); }

}  // namespace game
