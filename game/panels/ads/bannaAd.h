#pragma once

#include "engine/core/Component.h"

namespace game {

// Puts the top banner back up on its object's first frame, for a screen that follows one that took it down.
class bannaAd : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
