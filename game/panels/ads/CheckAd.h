#pragma once

#include "engine/core/Component.h"

namespace game {

// Counts each appearance of its panel in "CheckAd": the floor interstitial waits for a player who has seen at
// least two of these panels.
class CheckAd : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace game
