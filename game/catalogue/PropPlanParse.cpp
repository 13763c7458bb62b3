/*
 * Turns the JSON entries for props and water into plans, collecting what is wrong in the shared
 * problem list. Both parsers work alike: they stop at once if the entry itself is unusable, then
 * read field after field, and check the entry again before handing out a plan. Reading on after a
 * bad field lets one pass report several mistakes. Optional fields are guarded by HasField, so the
 * defaults of the plan structs stand when a file leaves them out.
 */
#include <string_view>

#include "engine/data/DataEntry.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/PlacementParse.h"
#include "game/catalogue/PropPlan.h"

namespace game {
namespace {

FloaterPlan ReadFloater(engine::DataEntry floater) {
    FloaterPlan plan;
    // A push spread over no depth would be infinite.
    plan.floatHeight = floater.Float("floatHeight", 0.01f, 10.0f);
    // At 0 the prop's vertical speed does not brake the push at all.
    plan.bounceDamp = floater.Float("bounceDamp", 0.0f, 10.0f);
    // The offset is optional; when it is absent, or does not read as three numbers, the push acts
    // at the plan's default offset.
    if (HasField(floater, "buoyancyCentreOffset")) {
        const std::vector<float> xyz = floater.FloatList("buoyancyCentreOffset", 3, -10.0f, 10.0f);
        if (xyz.size() == 3) {
            plan.buoyancyCentreOffset = {xyz[0], xyz[1], xyz[2]};
        }
    }
    return plan;
}

}  // namespace

// The names are string literals, so data() is null-terminated and can be returned as a C string. A
// kind beyond the table gives "Prop" instead of reading past its end.
const char* PropKindName(PropKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < kPropKindNames.size() ? kPropKindNames[index].data() : "Prop";
}

std::optional<PropPlan> ParsePropPlan(const engine::JsonValue& value, engine::DataProblems& problems,
                                      const std::string& where) {
    engine::DataEntry entry(value, where, problems);
    if (!entry.Ok()) {
        return std::nullopt;
    }
    PropPlan plan;
    // The result is an index into kPropKindNames and is cast straight to PropKind, so the two must
    // keep the same order: "Turntable" is index 2 in both. A negative result leaves the default
    // kind in place.
    const int kind = entry.Choice("kind", kPropKindNames);
    if (kind >= 0) {
        plan.kind = static_cast<PropKind>(kind);
    }
    ReadPlacement(entry, plan);
    // Floater, gun ship and orbit are independent of the kind: each optional is set only if its
    // object is present, whatever the prop is.
    if (HasField(entry, "floater")) {
        plan.floater = ReadFloater(entry.Object("floater"));
    }
    if (HasField(entry, "gunShip")) {
        engine::DataEntry gunShip = entry.Object("gunShip");
        // Past level the bombs would go into the ground at the launcher's feet.
        plan.gunShip = GunShipPlan{gunShip.Float("pitch", 0.0f, 80.0f)};
    }
    if (HasField(entry, "orbit")) {
        engine::DataEntry orbit = entry.Object("orbit");
        // The sign of the speed sets the direction of turning. At 10 degrees a second per unit,
        // the limit of 100 means 1000 degrees a second either way.
        plan.orbit = OrbitPlan{ReadPlacementPoint(orbit, "centre"), orbit.Float("speed", -100.0f, 100.0f)};
    }
    if (HasField(entry, "targets")) {
        const engine::JsonValue targets = entry.List("targets");
        for (std::size_t i = 0; i < targets.Size(); ++i) {
            // Targets are numbered from 1 in messages, so index 0 is reported as "target 1" after
            // the prop's own location.
            std::optional<TargetPlan> target =
                ParseTargetPlan(targets.At(i), problems, where + ": target " + std::to_string(i + 1));
            if (!target) {
                // The failure is noted on the prop's entry as well, and the loop goes on so that
                // the remaining targets are still checked.
                entry.Report("targets", "target " + std::to_string(i + 1) + " cannot be built");
                continue;
            }
            plan.targets.push_back(std::move(*target));
        }
    }
    if (!entry.Ok()) {
        return std::nullopt;
    }
    return plan;
}

std::optional<WaterPlan> ParseWaterPlan(const engine::JsonValue& value, engine::DataProblems& problems,
                                        const std::string& where) {
    engine::DataEntry entry(value, where, problems);
    if (!entry.Ok()) {
        return std::nullopt;
    }
    WaterPlan plan;
    plan.height = entry.Float("height", -10.0f, 10.0f);
    // Two numbers, x then z; the height of the surface is a field of its own.
    const std::vector<float> centre = entry.FloatList("centre", 2, -kPlacementReach, kPlacementReach);
    if (centre.size() == 2) {
        plan.centreX = centre[0];
        plan.centreZ = centre[1];
    }
    // Twice the placement reach, 1000, lets a sheet centred on the origin span from -500 to 500.
    // The lower bound keeps the sheet from having no area.
    const std::vector<float> size = entry.FloatList("size", 2, 0.1f, 2.0f * kPlacementReach);
    if (size.size() == 2) {
        plan.width = size[0];
        plan.depth = size[1];
    }
    // Without a swell the plan keeps 0, which is still water.
    if (HasField(entry, "swell")) {
        plan.swell = entry.Float("swell", 0.0f, 2.0f);
    }
    if (HasField(entry, "period")) {
        // A faster swell would shake the floaters rather than rock them.
        plan.period = entry.Float("period", 0.5f, 60.0f);
    }
    if (!entry.Ok()) {
        return std::nullopt;
    }
    return plan;
}

}  // namespace game
