/*
 * Gathers the level's floaters once at start, then each frame writes one shared sine-driven level
 * into those still alive; floaters added later are not picked up.
 */
#include "game/shooting/WaterSurface.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/shooting/Floater.h"

namespace game {

float WaterSurface::LevelAt(double seconds) const {
    if (period <= 0.0f) {
        return height;
    }
    // With height 0, swell 0.2 and period 3, the level is 0 at 0 s, 0.2 at 0.75 s and -0.2 at 2.25
    // s.
    const double phase = 2.0 * std::numbers::pi * seconds / static_cast<double>(period);
    return height + swell * static_cast<float>(std::sin(phase));
}

void WaterSurface::Start() {
    // Whatever floats in the same level as this water floats on it.
    const engine::GameObject* level = Owner().Parent() != nullptr ? Owner().Parent() : &Owner();
    for (Floater* floater : level->GetComponentsInChildren<Floater>(true)) {
        floaters_.emplace_back(floater);
    }
}

void WaterSurface::Update() {
    const float level = LevelAt(engine::Time::GameTime());
    for (const engine::Ref<Floater>& floater : floaters_) {
        if (Floater* live = floater.Get()) {
            live->waterLevel = level;
        }
    }
}

}  // namespace game
