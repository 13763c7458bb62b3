/*
 * Makes the templates that levels and bottles are created from. BuildLevel copies a level file's
 * numbers into a LevelControl on the root and builds the targets, water, props and hurdles beneath
 * it, where LevelControl later searches for its targets. BuildBottleTemplates fills the catalogue
 * list from which LevelControl draws replacements for placeholder bottles.
 */
#include "game/shooting/LevelTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/LevelFile.h"
#include "game/shooting/LevelControl.h"
#include "game/shooting/LevelProps.h"
#include "game/shooting/TargetFactory.h"

namespace game {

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
    // The order must be kept, because LevelControl::GenrateNumber finds a group by its index,
    // taking the first as a score of 6.
    for (const auto& group : level.hitPositions) {
        control->HitPositions.push_back(DifferentPositions{group});
    }
    engine::GameObject* targets = engine::GameObject::Create("Targets", &root);
    for (const TargetPlan& target : level.targets) {
        BuildTarget(target, targets);
    }
    if (level.water) {
        BuildWater(*level.water, &root);
    }
    for (const PropPlan& prop : level.props) {
        BuildLevelProp(prop, level.water, &root);
    }
    // All hurdles share this one unit box, and each gets its measures from its scale: a size of 2,
    // 1, 0.5 stretches it to just that.
    const auto box = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({1.0f, 1.0f, 1.0f}));
    for (std::size_t i = 0; i < level.hurdles.size(); ++i) {
        const HurdlePlan& plan = level.hurdles[i];
        engine::GameObject* hurdle = engine::GameObject::Create("Hurdle " + std::to_string(i + 1), &root);
        hurdle->GetTransform().SetLocalPosition(plan.position);
        hurdle->GetTransform().SetLocalScale(plan.size);
        engine::Material look;
        look.color = plan.color.value_or(engine::Color::FromBytes(96, 84, 70));
        hurdle->AddComponent<engine::MeshRenderer>(box, look);
        hurdle->AddComponent<engine::BoxCollider>();
        control->Hurdles.push_back(hurdle);
    }
}

void RegisterLevelTemplates(engine::TemplateLibrary& library) {
    for (const auto& [name, level] : LoadedLevelFiles()) {
        // The closure holds its own copy of the level's data, so building it later doesn't depend
        // on the loaded files.
        library.Register(engine::Template(name, [data = level](engine::GameObject& root) { BuildLevel(data, root); }));
    }
}

void BuildBottleTemplates(GameData& data) {
    auto& bottles = data.catalogue.PrefabsBottles;
    // Cleared first so that a second call doesn't list the models twice. Order counts too, as
    // LevelControl takes the last four as the special bottles.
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
        // The model is the replacement itself, so it must not be taken for a placeholder and
        // swapped in turn.
        plan.replaceDefaultBottle = false;
        bottles.emplace_back(model.name, [plan](engine::GameObject& root) { BuildTarget(plan, &root); });
    }
}

}  // namespace game
