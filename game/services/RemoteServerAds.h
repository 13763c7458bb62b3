#pragma once

#include "engine/core/Component.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Ref.h"

namespace game {

// The remote switch for interstitials and the rectangle banner. Until the
// game asks its makers' service, the switch reads as off.
class RemoteServerAds : public engine::Component {
public:
    static inline engine::ProcessStatic<engine::Ref<RemoteServerAds>> instance{};
    static inline engine::ProcessStatic<bool> ConfigAd{false};

protected:
    void Awake() override;
};

}  // namespace game
