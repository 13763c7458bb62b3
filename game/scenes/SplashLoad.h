#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

// The start-up scene: marks the game as started, shows the version, and after
// a pause shows the loading panel and moves on to the main menu. Every
// session passes through here, because the other scenes send the player back
// when the game was not started.
class SplashLoad : public engine::Component {
public:
    engine::Text* VersionText = nullptr;
    std::string appVersion;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartRoutine();
};

}  // namespace game
