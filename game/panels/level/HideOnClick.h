#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// What a close button calls: it hides `target`, or, with `hideContainer`,
// the container the target's panel was placed in, so that showing the
// container again brings the panel back with it.
class HideOnClick : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    bool hideContainer = false;

    void Hide();
};

}  // namespace game
