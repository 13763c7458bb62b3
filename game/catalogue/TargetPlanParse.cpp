/*
 * Turns one target entry of a level template into a TargetPlan, starting from the plan's defaults
 * and overwriting what the entry gives. The kind is read first because the rings depend on it,
 * then the placement, then the optional fields, each only when present. Problems are gathered
 * along the way instead of stopping at the first, and the entry's state is checked once at the
 * end, so one run shows everything wrong with a target. The caller gets a complete plan or
 * nothing.
 */
#include <array>
#include <string_view>

#include "engine/data/DataEntry.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/PlacementParse.h"
#include "game/catalogue/TargetPlan.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 3> kBottleShapes = {"Wine", "Beer", "Flask"};
// Rings run from the centre out, so each must reach further than the one inside it.
void ReadRings(engine::DataEntry& entry, engine::DataProblems& problems, TargetPlan& plan) {
    const engine::JsonValue list = entry.List("rings");
    // The plan's rings stay empty here, which stands for the standard five.
    if (list.IsMissing()) {
        return;
    }
    // Leaving the field out already asks for the standard rings, so an empty list is reported
    // instead of being taken to mean the same.
    if (list.Size() == 0) {
        entry.Report("rings", "a paper target needs at least one ring");
        return;
    }
    float inner = 0.0f;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        engine::DataEntry ring(list.At(i), entry.Where() + ": ring " + std::to_string(i + 1), problems);
        RingPlan read;
        read.radius = ring.Float("radius", 0.001f, 10.0f);
        read.score = ring.Int("score", 0, 1000);
        // The neck mark is optional; testing for the field first makes an absent one plain false.
        read.neck = HasField(ring, "neck") && ring.Bool("neck");
        if (!ring.Ok()) {
            entry.Report("rings", "ring " + std::to_string(i + 1) + " is not usable");
            // A skipped ring leaves `inner` as it was, so the next one is measured against the
            // last readable ring: with radii 0.1, unreadable, 0.3, the third is compared with 0.1.
            continue;
        }
        // Equal radii fail too, as the outer ring would have no area of its own. The first ring is
        // compared with 0 and passes with any radius in range.
        if (read.radius <= inner) {
            entry.Report("rings", "ring " + std::to_string(i + 1) + " does not reach past the ring inside it");
        }
        inner = read.radius;
        plan.rings.push_back(read);
    }
}

void ReadWaypoints(engine::DataEntry& entry, TargetPlan& plan) {
    const engine::JsonValue list = entry.List("waypoints");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const engine::JsonValue point = list.At(i);
        // Both limits are inclusive, and an element that is not a number is out of reach.
        const auto inReach = [&point](std::size_t axis) {
            const std::optional<double> value = point.At(axis).AsNumber();
            return value && *value >= -kPlacementReach && *value <= kPlacementReach;
        };
        // The shape is tested before the elements are looked at, and the dereferences below rely
        // on all three checks having found a number.
        if (!(point.IsArray() && point.Size() == 3 && inReach(0) && inReach(1) && inReach(2))) {
            entry.Report("waypoints", "point " + std::to_string(i + 1) + " is not three numbers from " +
                                          std::to_string(static_cast<int>(-kPlacementReach)) + " to " +
                                          std::to_string(static_cast<int>(kPlacementReach)));
            continue;
        }
        plan.waypoints.push_back({static_cast<float>(*point.At(0).AsNumber()),
                                  static_cast<float>(*point.At(1).AsNumber()),
                                  static_cast<float>(*point.At(2).AsNumber())});
    }
    // Counts the points as written, not those kept, so two points with one bad give a report for
    // the bad point only.
    if (list.Size() == 1) {
        entry.Report("waypoints", "a mover needs at least two points");
    }
}

}  // namespace

std::optional<TargetPlan> ParseTargetPlan(const engine::JsonValue& value, engine::DataProblems& problems,
                                          const std::string& where) {
    engine::DataEntry entry(value, where, problems);
    if (!entry.Ok()) {
        return std::nullopt;
    }
    TargetPlan plan;
    // The choice is an index into the names, which stand in TargetKind order, so it casts straight
    // to the kind: "Coin" is 2. A negative index leaves the default kind in place while the other
    // fields are read.
    const int kind = entry.Choice("kind", kTargetKindNames);
    if (kind >= 0) {
        plan.kind = static_cast<TargetKind>(kind);
    }
    ReadPlacement(entry, plan);
    if (HasField(entry, "health")) {
        plan.health = entry.Float("health", 0.1f, 10000.0f);
    }
    if (HasField(entry, "counted")) {
        plan.isTargetHealth = entry.Bool("counted");
    }
    if (HasField(entry, "hideOnStart")) {
        plan.hideOnStart = entry.Bool("hideOnStart");
    }
    if (HasField(entry, "replace")) {
        plan.replaceDefaultBottle = entry.Bool("replace");
    }
    if (HasField(entry, "shape")) {
        // A negative choice must not reach the plan as a shape, so it becomes 0.
        plan.bottleShape = std::max(0, entry.Choice("shape", kBottleShapes));
    }
    if (HasField(entry, "color")) {
        const engine::JsonValue list = entry.Value().Field("color");
        // Only a list of exactly four is read with its own alpha; any other is read as three, and
        // [1, 0.5, 0] becomes opaque orange.
        const std::size_t count = list.IsArray() && list.Size() == 4 ? 4 : 3;
        const std::vector<float> rgba = entry.FloatList("color", count, 0.0f, 1.0f);
        // Indexing is valid only when the full count came back.
        if (rgba.size() == count) {
            plan.color = engine::Color{rgba[0], rgba[1], rgba[2], count == 4 ? rgba[3] : 1.0f};
        }
    }
    if (HasField(entry, "rings")) {
        if (plan.kind != TargetKind::PaperTarget) {
            entry.Report("rings", "only a paper target has rings");
        } else {
            ReadRings(entry, problems, plan);
        }
    }
    if (HasField(entry, "blastRadius")) {
        plan.blastRadius = entry.Float("blastRadius", 0.1f, 50.0f);
    }
    if (HasField(entry, "blastDamage")) {
        plan.blastDamage = entry.Int("blastDamage", 1, 10000);
    }
    if (HasField(entry, "waypoints")) {
        ReadWaypoints(entry, plan);
    }
    if (HasField(entry, "speed")) {
        plan.moveSpeed = entry.Float("speed", 0.0f, 100.0f);
    }
    if (HasField(entry, "pause")) {
        plan.movePause = entry.Float("pause", 0.0f, 60.0f);
    }
    if (HasField(entry, "tutorial")) {
        plan.tutorialIndex = entry.Int("tutorial", 0, 1000);
    }
    if (!entry.Ok()) {
        return std::nullopt;
    }
    return plan;
}

}  // namespace game
