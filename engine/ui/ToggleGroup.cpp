/*
 * Holds a group's toggles by reference and enforces the one-on rule. A toggle going on calls
 * NotifyToggleOn, which switches the rest off through their own setters; those setters read this
 * group's AllowSwitchOff and ActiveToggles in turn. State is recomputed from the live toggles on
 * each query, not cached.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (Toggle* t = toggle.Get(); t != nullptr && !t->IsDestroying()) {
            live.push_back(t);
        }
    }
    return live;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Entries whose reference has gone empty are swept out in the same pass.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.Get() == toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Others go off directly: the group's keep-one rule would refuse while
    // the one being switched on is not yet counted.
    const bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;
    // Toggles() returns a separate vector, so handlers that register or unregister toggles do not
    // disturb this loop.
    for (Toggle* other : Toggles()) {
        if (other != toggle) {
            notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allow;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> on = ActiveToggles();
    const std::vector<Toggle*> all = Toggles();
    if (on.empty() && !allowSwitchOff_ && !all.empty()) {
        // The first registered live toggle is the default choice.
        all.front()->SetIsOn(true);
    } else if (on.size() > 1) {
        NotifyToggleOn(on.front());
    }
}

}  // namespace engine
