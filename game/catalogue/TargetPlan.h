#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class DataProblems;
class JsonValue;
}  // namespace engine

namespace game {

enum class TargetKind { Bottle, PaperTarget, Coin, Star, PiggyBank, GiftBox, CoinPouch, Fruit, Explosive, Hostage };
// Each kind's name in level files and in the object tree, in TargetKind order.
inline constexpr std::array<std::string_view, 10> kTargetKindNames = {
    "Bottle", "PaperTarget", "Coin", "Star", "PiggyBank", "GiftBox", "CoinPouch", "Fruit", "Explosive", "Hostage"};

// One scoring ring of a paper target, from the centre out: its outer radius in target units, its points, and
// whether it counts as a neck ("TargetNeck") or body ("TargetBody") hit.
struct RingPlan {
    float radius = 0.1f;
    int score = 10;
    bool neck = false;

    bool operator==(const RingPlan&) const = default;
};

// A target as a level template describes it. With waypoints it moves: two make it swing between them, pausing
// at each end; more make it walk through them all. A moving target starts at its first waypoint.
struct TargetPlan {
    TargetKind kind = TargetKind::Bottle;
    std::string name;
    engine::Vector3 position;
    // Degrees about the vertical axis; 0 faces the player standing towards +z.
    float yaw = 0.0f;
    float scale = 1.0f;
    // Health at start; the kind's own default when not given.
    std::optional<float> health;
    bool isTargetHealth = true;
    bool hideOnStart = false;
    bool replaceDefaultBottle = true;
    // Bottle model: 0 wine, 1 beer, 2 flask.
    int bottleShape = 0;
    // The kind's own colour when not given.
    std::optional<engine::Color> color;
    // Paper targets: rings from the centre out. Empty means the standard five rings scoring 10 down to 6.
    std::vector<RingPlan> rings;
    // Explosives.
    float blastRadius = 1.0f;
    int blastDamage = 20;
    // Movers: the points the target travels between, its speed and the pause at each end.
    std::vector<engine::Vector3> waypoints;
    float moveSpeed = 1.0f;
    float movePause = 1.0f;
    // The first-level tutorial's marker; -1 when the target has none.
    int tutorialIndex = -1;

    bool operator==(const TargetPlan&) const = default;
};

const char* TargetKindName(TargetKind kind);
// The collider tag a prop of this kind reports ("Coin", "fruits", ...); empty for kinds tagged per collider.
const char* PropTag(TargetKind kind);
// The colour a target of this kind has when its entry gives none.
engine::Color DefaultColor(TargetKind kind);
// Reads one target entry; problems name `where` and the field. Nothing when the entry cannot make a target.
std::optional<TargetPlan> ParseTargetPlan(const engine::JsonValue& value, engine::DataProblems& problems,
                                          const std::string& where);

}  // namespace game
