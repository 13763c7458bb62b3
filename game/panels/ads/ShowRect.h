#pragma once

#include "engine/core/Component.h"

namespace game {

// The rectangle banner for as long as its panel is on screen (and the remote switch allows it).
class ShowRect : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
