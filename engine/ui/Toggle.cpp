/*
 * Switches a toggle and keeps it in step with its group. Public setters and clicks meet in Set,
 * which stores the state, has the group switch the others off, then updates the checkmark and
 * raises the event. The others therefore raise their events before this one does.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    // Setting the same group again skips the unregistering, so the toggle keeps its place in the
    // list.
    if (ToggleGroup* old = group_.Get(); old != nullptr && old != group) {
        old->UnregisterToggle(this);
    }
    group_ = Ref<ToggleGroup>(group);
    if (group != nullptr) {
        group->RegisterToggle(this);
        if (isOn_) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::SetCheckmark(Graphic* graphic) {
    checkmark_ = Ref<Graphic>(graphic);
    ShowCheckmark();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) {
        group->UnregisterToggle(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    ToggleGroup* group = group_.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && group != nullptr && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1) {
        return;
    }
    // Stored before the group is told, so handlers run by the others going off already see this
    // one on.
    isOn_ = on;
    if (on && group != nullptr) {
        group->NotifyToggleOn(this, notify);
    }
    ShowCheckmark();
    if (notify) {
        onValueChanged.Raise(isOn_);
    }
}

void Toggle::ShowCheckmark() {
    if (Graphic* checkmark = checkmark_.Get()) {
        checkmark->SetEnabled(isOn_);
    }
}

}  // namespace engine
