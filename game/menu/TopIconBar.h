#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class MainMenuControl;

// The bar along the top of the menu: settings and sign-in on the left (its
// first element, which only the main and gun panels show), the coins and the
// store on the right. While the store is open it shows the store button alone.
class TopIconBarView : public engine::Component {
public:
    MainMenuControl* control = nullptr;
    engine::GameObject* coinPill = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnlyStore();
    void All();
    bool subscribed_ = false;
};

// Builds the bar under `canvas` and hands the controller its parts.
engine::GameObject* BuildTopIconBar(engine::GameObject& canvas, MainMenuControl& control);

}  // namespace game
