/*
 * Compares the loaded levels with their maps and with each other, adding a problem for each broken
 * rule and changing no data. CheckLevelRules walks the five catalogue lists, finds each level in
 * LoadedLevelFiles, has PlayAreaCheck test its points and then looks for an equal level among
 * those already passed. The catalogue, the play areas and the level files must be loaded before it
 * runs, as a level or map it cannot find is passed over in silence.
 */
#include "game/catalogue/LevelRules.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataProblems.h"
#include "engine/math/Quaternion.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/LevelFile.h"
#include "game/core/EnumNames.h"

namespace game {
namespace {

// Refers to the catalogue's own list without copying it, so it must not outlive the catalogue. The
// key is the list's name in levels.json, used in messages.
struct LevelList {
    const char* key;
    const std::vector<ModeDictionary>& levels;
};

// "%g" drops trailing zeros, so 2.5 reads as "2.5" where std::to_string would write "2.500000".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string PointText(const engine::Vector3& point) {
    return "(" + Number(point.x) + ", " + Number(point.y) + ", " + Number(point.z) + ")";
}

std::string Span(float low, float high) { return Number(low) + " to " + Number(high); }

// Reports every point of one level that lies outside its map's play area.
class PlayAreaCheck {
public:
    // The description of the area is put together once here, since each problem of the level ends
    // with it.
    PlayAreaCheck(const std::string& fileName, GameMap map, const PlayArea& area, engine::DataProblems& problems)
        : fileName_(fileName),
          area_(area),
          areaText_("the play area of map " + ToString(map) + " (x " + Span(area.min.x, area.max.x) + ", y " +
                    Span(area.min.y, area.max.y) + ", z " + Span(area.min.z, area.max.z) + ")"),
          problems_(problems) {}

    // Numbers in messages count from 1, so targets[0] is "target 1". Targets of the level itself
    // get an empty Placed, which leaves their points as the file gives them.
    void Level(const LevelFileData& level) {
        for (std::size_t i = 0; i < level.targets.size(); ++i) {
            Target(fileName_ + ": target " + std::to_string(i + 1), level.targets[i], Placed{});
        }
        for (std::size_t i = 0; i < level.hurdles.size(); ++i) {
            Point(fileName_ + ": hurdle " + std::to_string(i + 1), "position", "", level.hurdles[i].position);
        }
        if (level.water) {
            Point(fileName_, "water", "its centre ", {level.water->centreX, level.water->height, level.water->centreZ});
        }
        for (std::size_t i = 0; i < level.props.size(); ++i) {
            Prop(fileName_ + ": prop " + std::to_string(i + 1), level.props[i]);
        }
        for (std::size_t group = 0; group < level.hitPositions.size(); ++group) {
            for (std::size_t i = 0; i < level.hitPositions[group].size(); ++i) {
                Point(fileName_, "hitPositions",
                      "group " + std::to_string(group + 1) + " point " + std::to_string(i + 1) + " at ",
                      level.hitPositions[group][i]);
            }
        }
    }

private:
    // Where a prop puts what rides on it: its own turn and scale about its position; nothing for the level itself.
    struct Placed {
        const PropPlan* prop = nullptr;

        // The order matters: scale, then turn about the vertical axis, then move. On a prop at
        // (10, 0, 0) with yaw 0 and scale 2, the local point (1, 0, 3) becomes (2, 0, 6) and ends
        // at (12, 0, 6).
        engine::Vector3 operator()(const engine::Vector3& local) const {
            if (prop == nullptr) {
                return local;
            }
            return prop->position + engine::Quaternion::Euler({0.0f, prop->yaw, 0.0f}) * (local * prop->scale);
        }
    };

    // The prop's position and orbit centre are tested as level coordinates; its targets are
    // relative to the prop and go through Placed first.
    void Prop(const std::string& where, const PropPlan& prop) {
        Point(where, "position", "", prop.position);
        if (prop.orbit) {
            Point(where, "orbit.centre", "", prop.orbit->centre);
        }
        for (std::size_t i = 0; i < prop.targets.size(); ++i) {
            Target(where + ": target " + std::to_string(i + 1), prop.targets[i], Placed{&prop});
        }
    }

    // Waypoints share the frame of their target, so on a prop both are converted before the test.
    void Target(const std::string& where, const TargetPlan& target, const Placed& placed) {
        Point(where, "position", "", placed(target.position), OnProp(target.position, placed));
        for (std::size_t i = 0; i < target.waypoints.size(); ++i) {
            const engine::Vector3& point = target.waypoints[i];
            Point(where, "waypoints", "point " + std::to_string(i + 1) + " at ", placed(point), OnProp(point, placed));
        }
    }

    // A point given on a prop is named where it stands in the level, then as the file gives it.
    static std::string OnProp(const engine::Vector3& local, const Placed& placed) {
        return placed.prop != nullptr ? ", given as " + PointText(local) + " on the prop," : "";
    }

    // `lead` says which point of the field is meant and `note` follows the coordinates. The target
    // above would read: levels/lake.json: prop 1: target 2: field "position": (12, 0, 6), given as
    // (1, 0, 3) on the prop, lies outside the play area.
    void Point(const std::string& where, std::string_view field, const std::string& lead, const engine::Vector3& point,
               const std::string& note = {}) {
        if (!area_.Contains(point)) {
            problems_.Add(where + ": field \"" + std::string(field) + "\": " + lead + PointText(point) + note +
                          " lies outside " + areaText_);
        }
    }

    const std::string fileName_;
    const PlayArea area_;
    const std::string areaText_;
    engine::DataProblems& problems_;
};

std::string EntryName(const LevelList& list, std::size_t index) {
    return std::string(list.key) + " entry " + std::to_string(index + 1);
}

}  // namespace

void CheckLevelRules(const GameData& data, engine::DataProblems& problems) {
    const PrefabManagerSO& catalogue = data.catalogue;
    const LevelList lists[] = {{"classic", catalogue.modeDictionaries},
                               {"bonus", catalogue.bonusDictionaries},
                               {"match", catalogue.multiPlayerDictionaries},
                               {"floating", catalogue.FloatingDictionaries},
                               {"infinite", catalogue.infiniteDictionaries}};
    // `level` points into the map of LoadedLevelFiles, which stays unchanged during this check.
    struct Seen {
        const LevelFileData* level;
        std::string file;
        std::string entry;
    };
    std::vector<Seen> seen;
    for (const LevelList& list : lists) {
        for (std::size_t i = 0; i < list.levels.size(); ++i) {
            const ModeDictionary& entry = list.levels[i];
            const auto found = LoadedLevelFiles().find(entry.modeLevelName);
            // A level that was refused on loading is not in the map, so there is nothing to check.
            if (found == LoadedLevelFiles().end()) {
                continue;
            }
            const LevelFileData& level = found->second;
            const std::string file = "levels/" + entry.modeLevelName + ".json";
            // Without a play area for its map a level skips this test but is still compared with
            // the others.
            if (const auto area = data.playAreas.find(entry.mapIndex); area != data.playAreas.end()) {
                PlayAreaCheck(file, entry.mapIndex, area->second, problems).Level(level);
            }
            for (const Seen& earlier : seen) {
                if (*earlier.level == level) {
                    problems.Add("levels.json: " + EntryName(list, i) + ": field \"template\": " + file +
                                 " builds the same level as " + earlier.file + " (" + earlier.entry + ")");
                    // Stops at the first match, so three equal levels A, B and C give two
                    // problems, B against A and C against A, and not a third for C against B.
                    break;
                }
            }
            seen.push_back({&level, file, EntryName(list, i)});
        }
    }
    // These count places in the lists, including those LoadLevels keeps for bad entries, so a bad
    // entry does not upset the comparison.
    const std::size_t floating = catalogue.FloatingDictionaries.size();
    const std::size_t infinite = catalogue.infiniteDictionaries.size();
    if (floating != infinite) {
        problems.Add("levels.json: field \"infinite\": lists " + std::to_string(infinite) + " against the " +
                     std::to_string(floating) + " of \"floating\"; the two modes ship as many levels each");
    }
}

}  // namespace game
