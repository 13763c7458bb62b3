/*
 * Turns level JSON into LevelFileData and keeps the parsed levels in one map for the whole
 * program. LoadLevelFiles walks the five level lists of the catalogue, so these must be filled
 * first; it loads the file behind each name, passes it to ParseLevelFile and stores what comes
 * back under the template name. ParseLevelFile reports what it finds wrong and reads on, and only
 * its last check decides between a whole level and none. LoadedLevelFiles hands the shared map to
 * readers.
 */
#include "game/catalogue/LevelFile.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/data/DataEntry.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "game/catalogue/DataColor.h"
#include "game/catalogue/PrefabManagerSO.h"

namespace game {

namespace {

// Limit for a coordinate on either side of zero: -1000 and 1000 still pass.
constexpr float kFar = 1000.0f;
// Scores 6, 7, 8, 9 and 10 make five groups, so the group at index 0 belongs to score 6.
constexpr std::size_t kAimGroups = 5;

// Loaded once at start-up with the rest of the data and read by every level scene.
engine::ProcessStatic<std::map<std::string, LevelFileData>, engine::StaticScope::Program> gLoaded{};

// Gives the origin when the field does not yield exactly three numbers, so reading can go on; the
// origin is then a stand-by and not a position from the file.
engine::Vector3 Point(engine::DataEntry& entry, std::string_view field) {
    const std::vector<float> xyz = entry.FloatList(field, 3, -kFar, kFar);
    return xyz.size() == 3 ? engine::Vector3{xyz[0], xyz[1], xyz[2]} : engine::Vector3{};
}

// Reads a bare value, for points that sit inside nested lists and have no field name. It reports
// nothing itself: ReadHitPositions knows the group and point number and words the problem.
std::optional<engine::Vector3> PointOf(const engine::JsonValue& value) {
    if (!value.IsArray() || value.Size() != 3) {
        return std::nullopt;
    }
    engine::Vector3 point;
    float* parts[] = {&point.x, &point.y, &point.z};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> number = value.At(i).AsNumber();
        // Asking for "not inside the range" rather than "outside it" also refuses NaN, which
        // compares false with both limits.
        if (!number || !(*number >= -kFar && *number <= kFar)) {
            return std::nullopt;
        }
        *parts[i] = static_cast<float>(*number);
    }
    return point;
}

// One target of any kind but hostage or explosive is enough. An empty list gives false as well, so
// ParseLevelFile tests for emptiness separately to give it a message of its own.
bool HasScoringTarget(const std::vector<TargetPlan>& targets) {
    return std::any_of(targets.begin(), targets.end(), [](const TargetPlan& target) {
        return target.kind != TargetKind::Hostage && target.kind != TargetKind::Explosive;
    });
}

// Only a match needs aim points, so the field may be left out; given, it holds one group of points for each
// score the rival can aim at, from 6 to 10.
void ReadHitPositions(engine::DataEntry& file, LevelFileData& level) {
    const engine::JsonValue aims = file.Value().Field("hitPositions");
    if (aims.IsMissing()) {
        return;
    }
    // The place of a group is its score, so a list of any other length cannot be matched to scores
    // and is refused whole.
    if (!aims.IsArray() || aims.Size() != kAimGroups) {
        file.Report("hitPositions", "expected a list of " + std::to_string(kAimGroups) +
                                        " groups of points (scores 6 to 10), found " +
                                        (aims.IsArray() ? std::to_string(aims.Size()) + " groups" : aims.KindName()));
        return;
    }
    for (std::size_t group = 0; group < aims.Size(); ++group) {
        const engine::JsonValue list = aims.At(group);
        if (!list.IsArray() || list.Size() == 0) {
            file.Report("hitPositions", "group " + std::to_string(group + 1) + " is not a list of points");
            // Skipping a group moves the later ones down a place, which would tie them to the
            // wrong scores. That never reaches a match, because the report above makes
            // ParseLevelFile refuse the level.
            continue;
        }
        std::vector<engine::Vector3> points;
        for (std::size_t i = 0; i < list.Size(); ++i) {
            if (std::optional<engine::Vector3> point = PointOf(list.At(i))) {
                points.push_back(*point);
            } else {
                // The loop carries on after a bad point, so one load names all the bad points of
                // the file.
                file.Report("hitPositions", "group " + std::to_string(group + 1) + " point " + std::to_string(i + 1) +
                                                " is not three numbers");
            }
        }
        level.hitPositions.push_back(std::move(points));
    }
}

}  // namespace

// Targets, hurdles, water and props are read through entries of their own. Each failure there is
// therefore reported once more on `file`, whose Ok() is what the end of this function goes by; a
// new kind of part needs the same second report.
std::optional<LevelFileData> ParseLevelFile(const engine::JsonValue& root, engine::DataProblems& problems,
                                            const std::string& fileName) {
    engine::DataEntry file(root, fileName, problems);
    LevelFileData level;
    level.par_score = file.Int("par_score", 0, 100000);
    level.total_score = file.Int("total_score", 0, 100000);
    level.ExtraBullets = file.Int("ExtraBullets", 0, 1000);
    level.timeRemaining = file.Float("timeRemaining", 0.0f, 3600.0f);
    level.InfinityTargets = file.Bool("InfinityTargets");
    level.resurrectInWave = file.Bool("resurrectInWave");
    level.ResetPlayerViewOnHit = file.Bool("ResetPlayerViewOnHit");
    level.ShowSpiderCam = file.Bool("ShowSpiderCam");
    engine::DataEntry player = file.Object("player");
    level.playerPosition = Point(player, "position");
    level.playerYaw = player.Float("yaw", -360.0f, 360.0f);
    // Compared only while nothing else is wrong, since a number that failed to read would set off
    // a misleading second message. Equal scores pass: 300 against 300 is fine, 500 against 300 is
    // reported.
    if (file.Ok() && level.par_score > level.total_score) {
        file.Report("par_score", "one star needs more than three stars (" + std::to_string(level.total_score) + ")");
    }

    const engine::JsonValue targets = file.List("targets");
    for (std::size_t i = 0; i < targets.Size(); ++i) {
        const std::string where = fileName + ": target " + std::to_string(i + 1);
        std::optional<TargetPlan> target = ParseTargetPlan(targets.At(i), problems, where);
        if (!target) {
            file.Report("targets", "target " + std::to_string(i + 1) + " cannot be built");
            continue;
        }
        level.targets.push_back(std::move(*target));
    }
    const engine::JsonValue hurdles = file.List("hurdles");
    for (std::size_t i = 0; i < hurdles.Size(); ++i) {
        engine::DataEntry entry(hurdles.At(i), fileName + ": hurdle " + std::to_string(i + 1), problems);
        HurdlePlan hurdle{Point(entry, "position"), Point(entry, "size"), std::nullopt};
        // Looked up before reading, so that a hurdle without a colour keeps an empty one and is
        // not reported for it.
        if (!entry.Value().Field("color").IsMissing()) {
            hurdle.color = ReadColor(entry, "color");
        }
        if (!entry.Ok()) {
            file.Report("hurdles", "hurdle " + std::to_string(i + 1) + " is not a box");
            continue;
        }
        level.hurdles.push_back(hurdle);
    }
    // Has to come before the props: a floating prop is checked against level.water further down.
    if (!root.Field("water").IsMissing()) {
        level.water = ParseWaterPlan(root.Field("water"), problems, fileName + ": water");
        if (!level.water) {
            file.Report("water", "the water cannot be laid");
        }
    }
    // Most levels have no props, so the field may be left out.
    const engine::JsonValue props = root.Field("props").IsMissing() ? engine::JsonValue() : file.List("props");
    for (std::size_t i = 0; i < props.Size(); ++i) {
        const std::string where = fileName + ": prop " + std::to_string(i + 1);
        std::optional<PropPlan> prop = ParsePropPlan(props.At(i), problems, where);
        if (!prop) {
            file.Report("props", "prop " + std::to_string(i + 1) + " cannot be built");
            continue;
        }
        if (prop->floater && !level.water) {
            file.Report("props", "prop " + std::to_string(i + 1) + " floats but the level has no water");
        }
        level.props.push_back(std::move(*prop));
    }
    // Targets riding on props count as much as those standing on the ground.
    std::vector<TargetPlan> everyTarget = level.targets;
    for (const PropPlan& prop : level.props) {
        everyTarget.insert(everyTarget.end(), prop.targets.begin(), prop.targets.end());
    }
    // Judged only when all parts were read, because a refused target might have been the one that
    // scores. Two hostages get the first message, a hostage and an explosive the second, and a
    // level with no target at all the branch below.
    if (file.Ok() && !everyTarget.empty() && !HasScoringTarget(everyTarget)) {
        file.Report("targets", std::all_of(everyTarget.begin(), everyTarget.end(),
                                           [](const TargetPlan& t) { return t.kind == TargetKind::Hostage; })
                                   ? "only hostages, so nothing can score"
                                   : "no target that scores (a bottle, a paper target or a prop)");
    } else if (file.Ok() && everyTarget.empty()) {
        file.Report("targets", "no target, so nothing can score");
    }
    ReadHitPositions(file, level);
    // The one place where a level is refused; everything above may leave `level` half filled once
    // a problem has been reported.
    if (!file.Ok()) {
        return std::nullopt;
    }
    return level;
}

void LoadLevelFiles(const std::filesystem::path& levelsDir, const PrefabManagerSO& catalogue,
                    engine::DataProblems& problems) {
    std::map<std::string, LevelFileData>& loaded = gLoaded;
    // Drops the levels of an earlier load, so pointers and iterators into the map do not survive a
    // second call.
    loaded.clear();
    for (const auto* levels :
         {&catalogue.modeDictionaries, &catalogue.bonusDictionaries, &catalogue.multiPlayerDictionaries,
          &catalogue.FloatingDictionaries, &catalogue.infiniteDictionaries}) {
        for (const ModeDictionary& entry : *levels) {
            // LoadLevels leaves an empty name in the place of a bad entry, and there is no file to
            // look for. A template that is already loaded is not read again.
            if (entry.modeLevelName.empty() || loaded.contains(entry.modeLevelName)) {
                continue;
            }
            // The name used in problems, whatever folder levelsDir is: template "lake" is reported
            // as levels/lake.json.
            const std::string fileName = "levels/" + entry.modeLevelName + ".json";
            const engine::JsonValue root =
                engine::JsonValue::Load(levelsDir / (entry.modeLevelName + ".json"), fileName, problems);
            if (root.IsMissing()) {
                continue;
            }
            std::optional<LevelFileData> level = ParseLevelFile(root, problems, fileName);
            if (!level) {
                continue;
            }
            loaded.emplace(entry.modeLevelName, std::move(*level));
        }
    }
}

const std::map<std::string, LevelFileData>& LoadedLevelFiles() { return gLoaded; }

}  // namespace game
