#pragma once

#include "engine/core/Component.h"

namespace game {

// Moves its object under the first child of its current parent when enabled, for trees whose real container is
// only known once the scene is built.
class setparent : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace game
