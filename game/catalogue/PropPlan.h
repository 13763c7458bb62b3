#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/catalogue/TargetPlan.h"

namespace engine {
class JsonValue;
class DataProblems;
}  // namespace engine

namespace game {

enum class PropKind { Boat, Buoy, Turntable, Launcher };
// Each kind's name in level files, in PropKind order.
inline constexpr std::array<std::string_view, 4> kPropKindNames = {"Boat", "Buoy", "Turntable", "Launcher"};

// A sheet of water in the level, flat at `height`; what floats on it feels a swell of `swell` metres up and down
// over `period` seconds, so it keeps bobbing.
struct WaterPlan {
    float height = 0.0f;
    // Where its middle lies on the ground (x, z) and how far it spreads along x and z.
    float centreX = 0.0f;
    float centreZ = 0.0f;
    float width = 10.0f;
    float depth = 10.0f;
    float swell = 0.0f;
    float period = 3.0f;

    bool operator==(const WaterPlan&) const = default;
};

// Buoyancy of a prop on the level's water.
struct FloaterPlan {
    // How deep below the water the push reaches full strength.
    float floatHeight = 0.5f;
    // How much the prop's vertical speed brakes the push, so it settles instead of bouncing for ever.
    float bounceDamp = 0.05f;
    // Where the push acts, from the prop's origin in its own axes; above the centre it keeps the prop upright.
    engine::Vector3 buoyancyCentreOffset;

    bool operator==(const FloaterPlan&) const = default;
};

// A bomb launcher on a prop: its barrel's tilt back from straight up, towards the prop's forward.
struct GunShipPlan {
    float pitch = 45.0f;

    bool operator==(const GunShipPlan&) const = default;
};

// Turns the prop about a vertical axis through `centre` (level coordinates) at `speed` × 10 degrees a second.
struct OrbitPlan {
    engine::Vector3 centre;
    float speed = 1.0f;

    bool operator==(const OrbitPlan&) const = default;
};

// A scene object of a level that is no target itself but may carry targets and move them: a boat on the water,
// a turntable, a launcher.
struct PropPlan {
    PropKind kind = PropKind::Boat;
    std::string name;
    engine::Vector3 position;
    float yaw = 0.0f;
    float scale = 1.0f;
    std::optional<FloaterPlan> floater;
    std::optional<GunShipPlan> gunShip;
    std::optional<OrbitPlan> orbit;
    // Placed in the prop's own coordinates, so they ride with it.
    std::vector<TargetPlan> targets;

    bool operator==(const PropPlan&) const = default;
};

const char* PropKindName(PropKind kind);
// Reads one prop entry; problems name `where` and the field. Nothing when the entry cannot make a prop.
std::optional<PropPlan> ParsePropPlan(const engine::JsonValue& value, engine::DataProblems& problems,
                                      const std::string& where);
std::optional<WaterPlan> ParseWaterPlan(const engine::JsonValue& value, engine::DataProblems& problems,
                                        const std::string& where);

}  // namespace game
