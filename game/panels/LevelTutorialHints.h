#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The shooting lesson of the guided first run, on level 1 while the tutorial is on: first how to aim and fire,
// then, once a target is down, the scope, until the player has used it. SKIP ends the tutorial for good. Each
// frame decides what shows from the level's state, so ending the tutorial any way hides all of it at once.
class LevelTutorialHints : public engine::Component {
public:
    engine::GameObject* TutorialPanelShoot = nullptr;
    engine::GameObject* TutorialPanelScope = nullptr;
    engine::GameObject* TutorialSkipBtn = nullptr;

    // Builds the hints and the skip button hidden over the in-play controls.
    static LevelTutorialHints* Build(engine::GameObject& controls);
    void SkipTutorialButton();

protected:
    void Update() override;

private:
    bool scopeUsed_ = false;
};

}  // namespace game
