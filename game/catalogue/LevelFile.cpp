#include "game/catalogue/LevelFile.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/DataEntry.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogue/GameData.h"
#include "game/level/LevelManager.h"
#include "game/shooting/LevelControl.h"

namespace game {

namespace {

constexpr float kFar = 1000.0f;

// Loaded once at start-up with the rest of the data and read by every level scene.
engine::ProcessStatic<std::map<std::string, LevelFileData>> gLoaded{};

engine::Vector3 Point(engine::DataEntry& entry, std::string_view field) {
    const std::vector<float> xyz = entry.FloatList(field, 3, -kFar, kFar);
    return xyz.size() == 3 ? engine::Vector3{xyz[0], xyz[1], xyz[2]} : engine::Vector3{};
}

std::optional<engine::Vector3> PointOf(const engine::JsonValue& value) {
    if (!value.IsArray() || value.Size() != 3) {
        return std::nullopt;
    }
    engine::Vector3 point;
    float* parts[] = {&point.x, &point.y, &point.z};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> number = value.At(i).AsNumber();
        if (!number) {
            return std::nullopt;
        }
        *parts[i] = static_cast<float>(*number);
    }
    return point;
}

}  // namespace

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
        HurdlePlan hurdle{Point(entry, "position"), Point(entry, "size")};
        if (!entry.Ok()) {
            file.Report("hurdles", "hurdle " + std::to_string(i + 1) + " is not a box");
            continue;
        }
        level.hurdles.push_back(hurdle);
    }
    // Only a match needs aim points, so the field may be left out.
    const engine::JsonValue aims = root.Field("hitPositions");
    for (std::size_t group = 0; group < aims.Size(); ++group) {
        std::vector<engine::Vector3> points;
        for (std::size_t i = 0; i < aims.At(group).Size(); ++i) {
            if (std::optional<engine::Vector3> point = PointOf(aims.At(group).At(i))) {
                points.push_back(*point);
            } else {
                file.Report("hitPositions", "group " + std::to_string(group + 1) + " point " + std::to_string(i + 1) +
                                                " is not three numbers");
            }
        }
        level.hitPositions.push_back(std::move(points));
    }
    if (!file.Ok()) {
        return std::nullopt;
    }
    return level;
}

void BuildLevel(const LevelFileData& level, engine::GameObject& root) {
    auto* control = root.AddComponent<LevelControl>();
    control->par_score = level.par_score;
    control->total_score = level.total_score;
    control->ExtraBullets = level.ExtraBullets;
    control->timeRemaining = level.timeRemaining;
    control->InfinityTargets = level.InfinityTargets;
    control->resurrectInWave = level.resurrectInWave;
    control->ResetPlayerViewOnHit = level.ResetPlayerViewOnHit;
    control->ShowSpiderCam = level.ShowSpiderCam;
    control->playerPosition = level.playerPosition;
    control->playerYaw = level.playerYaw;
    for (const auto& group : level.hitPositions) {
        control->HitPositions.push_back(DifferentPositions{group});
    }
    engine::GameObject* targets = engine::GameObject::Create("Targets", &root);
    for (const TargetPlan& target : level.targets) {
        BuildTarget(target, targets);
    }
    const auto box = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({1.0f, 1.0f, 1.0f}));
    engine::Material wood;
    wood.color = engine::Color::FromBytes(96, 84, 70);
    for (std::size_t i = 0; i < level.hurdles.size(); ++i) {
        const HurdlePlan& plan = level.hurdles[i];
        engine::GameObject* hurdle = engine::GameObject::Create("Hurdle " + std::to_string(i + 1), &root);
        hurdle->GetTransform().SetLocalPosition(plan.position);
        hurdle->GetTransform().SetLocalScale(plan.size);
        hurdle->AddComponent<engine::MeshRenderer>(box, wood);
        hurdle->AddComponent<engine::BoxCollider>();
        control->Hurdles.push_back(hurdle);
    }
}

void LoadLevelFiles(const std::filesystem::path& levelsDir, const PrefabManagerSO& catalogue,
                    engine::DataProblems& problems) {
    std::map<std::string, LevelFileData>& loaded = gLoaded;
    loaded.clear();
    for (const auto* levels : {&catalogue.modeDictionaries, &catalogue.bonusDictionaries,
                               &catalogue.multiPlayerDictionaries, &catalogue.FloatingDictionaries,
                               &catalogue.infiniteDictionaries}) {
        for (const ModeDictionary& entry : *levels) {
            if (entry.modeLevelName.empty() || loaded.contains(entry.modeLevelName)) {
                continue;
            }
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
            level->name = entry.modeLevelName;
            loaded.emplace(entry.modeLevelName, std::move(*level));
        }
    }
}

const std::map<std::string, LevelFileData>& LoadedLevelFiles() { return gLoaded; }

void RegisterLevelTemplates(engine::TemplateLibrary& library) {
    for (const auto& [name, level] : LoadedLevelFiles()) {
        library.Register(engine::Template(name, [data = level](engine::GameObject& root) { BuildLevel(data, root); }));
    }
}

void BuildBottleTemplates(GameData& data) {
    auto& bottles = data.catalogue.PrefabsBottles;
    bottles.clear();
    for (const BottleModel& model : data.bottleModels) {
        TargetPlan plan;
        plan.kind = TargetKind::Bottle;
        plan.name = model.name;
        // The target factory turns three silhouettes; the others borrow the nearest one.
        switch (model.shape) {
        case BottleShape::Beer:
        case BottleShape::Soda:
            plan.bottleShape = 1;
            break;
        case BottleShape::Flask:
        case BottleShape::Vial:
            plan.bottleShape = 2;
            break;
        case BottleShape::Wine:
        case BottleShape::Jug:
            plan.bottleShape = 0;
            break;
        }
        plan.color = model.glass;
        plan.replaceDefaultBottle = false;
        bottles.emplace_back(model.name, [plan](engine::GameObject& root) { BuildTarget(plan, &root); });
    }
}

}  // namespace game
