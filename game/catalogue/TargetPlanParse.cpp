#include <array>
#include <string_view>

#include "engine/data/DataEntry.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/TargetPlan.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 3> kBottleShapes = {"Wine", "Beer", "Flask"};
// Far enough for any map; a number past it is a typo, not a placement.
constexpr float kReach = 500.0f;

bool Has(const engine::DataEntry& entry, std::string_view field) { return !entry.Value().Field(field).IsMissing(); }

engine::Vector3 ReadPoint(engine::DataEntry& entry, std::string_view field) {
    const std::vector<float> xyz = entry.FloatList(field, 3, -kReach, kReach);
    return xyz.size() == 3 ? engine::Vector3{xyz[0], xyz[1], xyz[2]} : engine::Vector3{};
}

// Rings run from the centre out, so each must reach further than the one inside it.
void ReadRings(engine::DataEntry& entry, engine::DataProblems& problems, TargetPlan& plan) {
    const engine::JsonValue list = entry.List("rings");
    if (list.IsMissing()) {
        return;
    }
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
        read.neck = Has(ring, "neck") && ring.Bool("neck");
        if (!ring.Ok()) {
            entry.Report("rings", "ring " + std::to_string(i + 1) + " is not usable");
            continue;
        }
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
        const auto inReach = [&point](std::size_t axis) {
            const std::optional<double> value = point.At(axis).AsNumber();
            return value && *value >= -kReach && *value <= kReach;
        };
        if (!(point.IsArray() && point.Size() == 3 && inReach(0) && inReach(1) && inReach(2))) {
            entry.Report("waypoints", "point " + std::to_string(i + 1) + " is not three numbers from " +
                                          std::to_string(static_cast<int>(-kReach)) + " to " +
                                          std::to_string(static_cast<int>(kReach)));
            continue;
        }
        plan.waypoints.push_back({static_cast<float>(*point.At(0).AsNumber()),
                                  static_cast<float>(*point.At(1).AsNumber()),
                                  static_cast<float>(*point.At(2).AsNumber())});
    }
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
    const int kind = entry.Choice("kind", kTargetKindNames);
    if (kind >= 0) {
        plan.kind = static_cast<TargetKind>(kind);
    }
    if (Has(entry, "name")) {
        plan.name = entry.Text("name");
    }
    plan.position = ReadPoint(entry, "position");
    if (Has(entry, "yaw")) {
        plan.yaw = entry.Float("yaw", -360.0f, 360.0f);
    }
    if (Has(entry, "scale")) {
        plan.scale = entry.Float("scale", 0.01f, 100.0f);
    }
    if (Has(entry, "health")) {
        plan.health = entry.Float("health", 0.1f, 10000.0f);
    }
    if (Has(entry, "counted")) {
        plan.isTargetHealth = entry.Bool("counted");
    }
    if (Has(entry, "hideOnStart")) {
        plan.hideOnStart = entry.Bool("hideOnStart");
    }
    if (Has(entry, "replace")) {
        plan.replaceDefaultBottle = entry.Bool("replace");
    }
    if (Has(entry, "shape")) {
        plan.bottleShape = std::max(0, entry.Choice("shape", kBottleShapes));
    }
    if (Has(entry, "color")) {
        const engine::JsonValue list = entry.Value().Field("color");
        const std::size_t count = list.IsArray() && list.Size() == 4 ? 4 : 3;
        const std::vector<float> rgba = entry.FloatList("color", count, 0.0f, 1.0f);
        if (rgba.size() == count) {
            plan.color = engine::Color{rgba[0], rgba[1], rgba[2], count == 4 ? rgba[3] : 1.0f};
        }
    }
    if (Has(entry, "rings")) {
        if (plan.kind != TargetKind::PaperTarget) {
            entry.Report("rings", "only a paper target has rings");
        } else {
            ReadRings(entry, problems, plan);
        }
    }
    if (Has(entry, "blastRadius")) {
        plan.blastRadius = entry.Float("blastRadius", 0.1f, 50.0f);
    }
    if (Has(entry, "blastDamage")) {
        plan.blastDamage = entry.Int("blastDamage", 1, 10000);
    }
    if (Has(entry, "waypoints")) {
        ReadWaypoints(entry, plan);
    }
    if (Has(entry, "speed")) {
        plan.moveSpeed = entry.Float("speed", 0.0f, 100.0f);
    }
    if (Has(entry, "pause")) {
        plan.movePause = entry.Float("pause", 0.0f, 60.0f);
    }
    if (Has(entry, "tutorial")) {
        plan.tutorialIndex = entry.Int("tutorial", 0, 1000);
    }
    if (!entry.Ok()) {
        return std::nullopt;
    }
    return plan;
}

}  // namespace game
