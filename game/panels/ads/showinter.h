#pragma once

#include "engine/core/Component.h"

namespace game {

// An interstitial a moment after its panel appears: each time while the remote switch is on, otherwise every
// second appearance, counted in "AdShown" together with the level's failures.
class showinter : public engine::Component {
public:
    static constexpr float kShowDelay = 0.2f;

    void ShowAD();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
