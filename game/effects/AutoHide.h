#pragma once

#include "engine/core/Component.h"

namespace game {

// Hides its object `delay` seconds after each showing: notices and toasts that need no close button.
class AutoHide : public engine::Component {
public:
    float delay = 3.0f;

    AutoHide();

protected:
    void OnEnable() override;

private:
    void Hide();
};

}  // namespace game
