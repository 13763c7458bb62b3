#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SkyGradient.h"
#include "game/core/GameMode.h"

namespace engine {
class GameObject;
}

namespace game {

// The light and look of one map. The player's stand is at the origin looking
// along +z; the ground between 5 and 30 m ahead is kept clear for targets.
struct MapTheme {
    engine::SkyGradient sky;
    engine::Color sunColor;
    float sunIntensity = 1.0f;
    // The sun's turn as Euler degrees; it shines along the turned +z.
    engine::Vector3 sunDegrees;
    engine::Color ambient;
    // Tops of the tables, shelves and carriers where level layouts put targets.
    std::vector<engine::Vector3> targetAnchors;
    // The rim light of the map, which outlines its bottles so they stand out from what is behind them: dark on
    // sunlit grass and sand, light in the dim range and at night.
    engine::Color targetRim;
};

// The theme of a level map (SY, SR, TC or TB); the non-level scenes get SY's.
const MapTheme& GetMapTheme(GameMap map);

// Builds the map's sky, sun, ground, stand and props in the current scene, and
// sets the scene's sky and ambient light. Returns the root, named "Environment".
engine::GameObject* BuildMapEnvironment(GameMap map);

}  // namespace game
