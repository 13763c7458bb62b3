#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The view through a rifle scope: a black vignette round a clear lens with a reticle. It shows while a gun
// that has a scope is scoped in and not reloading, and the gun camera is off meanwhile, since the eye is at
// the scope and the gun behind it.
class ScopeOverlay : public engine::Component {
public:
    engine::GameObject* view = nullptr;

    // Whether the gun in hand looks through a scope right now.
    static bool LookingThroughScope();

protected:
    void Update() override;

private:
    bool shown_ = false;
};

// The overlay drawn under `parent`, hidden until a scoped gun is scoped in, and watched from `host`: an object
// that stays active while the controls hide, so the gun camera comes back when the scope comes off meanwhile.
ScopeOverlay* BuildScopeOverlay(engine::GameObject& parent, engine::GameObject& host);

}  // namespace game
