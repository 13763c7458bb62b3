#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// The coin count of the menu or the store. The first figure shows at once;
// a later one counts there, so the player sees coins arrive or go.
class CoinDisplay : public engine::Component {
public:
    engine::Text* text = nullptr;

    // Takes the state keeper's decimal coin text; anything else is shown as it is.
    void Show(const std::string& coins);

protected:
    void Update() override;

private:
    bool hasFigure_ = false;
    double target_ = 0.0;
    double shown_ = 0.0;
};

}  // namespace game
