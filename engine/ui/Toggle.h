#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch; its checkmark graphic shows while it is on. In a group
// it is one of a set of which one is on at a time.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void SetGroup(ToggleGroup* group);
    Graphic* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowCheckmark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> checkmark_;
};

}  // namespace engine
