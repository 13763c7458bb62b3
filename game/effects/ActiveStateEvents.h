#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Says, after a delay, that its object was shown or hidden, so a panel can start or stop something of its own
// without a component for every case.
class ActiveStateEvents : public engine::Component {
public:
    float delayEnable = 0.0f;
    engine::Event<> onEnable;
    // A hide before the delayed `onEnable` has been raised takes it back.
    bool cancelEnableInvokeOnDisable = true;
    float delayDisable = 0.0f;
    engine::Event<> onDisable;

    ActiveStateEvents();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaiseEnable();
    void RaiseDisable();
};

}  // namespace game
