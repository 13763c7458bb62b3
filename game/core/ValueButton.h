#pragma once

#include "engine/core/Component.h"

namespace game {

// Sits on a button that hands one number to a panel's component when pressed: a graphics level, a link, a page,
// a star.
template <class Target>
class ValueButton : public engine::Component {
public:
    using Action = void (Target::*)(int);

    Target* target = nullptr;
    Action action = nullptr;
    int value = 0;

    void Press() {
        if (target != nullptr && action != nullptr) {
            (target->*action)(value);
        }
    }
};

}  // namespace game
