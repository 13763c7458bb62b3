/*
 * Prepares the result display: hides the unlock objects, then starts two coroutines that wait for
 * the end of the frame, one for the badge picture and one for the bottles the finished level
 * opens. The second walks the unlock stages in ascending order and either counts and places new
 * bottles or starts the filling of the progress picture. The stored count of available bottles
 * ties the steps together: it is raised first and then read back to pick the models. The
 * coroutines start only where gPanel is LevelResults, while the hiding is done whatever the panel.
 */
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/PrefabManagerSO.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SetActiveIfPresent.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/panels/level/LevelManagerReferences.h"
#include "game/panels/level/Spinner.h"

// The results part of the level's panels: the badge of the result and the
// bottle models that finishing a level opens up for later levels.

namespace game {

namespace pk = PreferenceKeys;

namespace {

// Each further new bottle stands this far to the left of the one before.
constexpr float kBottleSpacing = 30.0f;
constexpr float kFillRate = 1.0f / 30.0f;

// Our objects cannot be cloned as a whole, so the pedestal's copy takes what shows of it: its mesh and material.
engine::GameObject* CopyPedestal(const engine::GameObject& model, const engine::Vector3& offset) {
    // The copy hangs under the model's own parent, so the model's local scale gives it the same
    // size. The active state is not copied; the caller sets it.
    engine::GameObject* copy = engine::GameObject::Create(model.Name(), model.Parent());
    copy->SetLayer(model.Layer());
    const engine::Transform& from = model.GetTransform();
    engine::Transform& to = copy->GetTransform();
    to.SetPosition(from.Position() + offset);
    to.SetRotation(from.Rotation());
    to.SetLocalScale(from.LocalScale());
    if (const auto* renderer = model.GetComponent<engine::MeshRenderer>()) {
        copy->AddComponent<engine::MeshRenderer>(renderer->GetMesh(), renderer->GetMaterial());
    }
    return copy;
}

}  // namespace

// Hiding comes first, so a second call begins from the same state and shows just what the new
// result needs. The badge counter is read before the wait and counts as 0 without a LevelManager.
void LevelManagerReferences::PrepareResults() {
    SetActiveIfPresent(nextBottleFilled, false);
    SetActiveIfPresent(unlockedBottlePlace, false);
    SetActiveIfPresent(bottleCube, false);
    SetActiveIfPresent(UnlockedBottleContainer, false);
    ShowResultsPanels(GameData::Current().catalogue.GetBottleDictionary(),
                      std::string(PrefabManagerSO::getModeLevelsPrefsKey(TopCanvas::gameMode)));
    const LevelManager* manager = InstanceOf<LevelManager>();
    ShowBadgePlacement(manager != nullptr ? manager->badgeCounter : 0);
}

void LevelManagerReferences::ShowBadgePlacement(int counter) {
    if (gPanel == GamePanels::LevelResults) {
        StartCoroutine(Badge(counter));
    }
}

engine::Routine LevelManagerReferences::Badge(int counter) {
    co_await engine::EndOfFrame{};
    const LevelManager* manager = InstanceOf<LevelManager>();
    if (badgePlacement == nullptr || manager == nullptr) {
        co_return;
    }
    // The range test precedes the cast to size_t, where a negative counter would become a huge
    // index. With three pictures 0 to 2 pass, and 3 ends in the warning with the old picture kept.
    if (counter < 0 || counter >= static_cast<int>(manager->badgesStrings.size())) {
        engine::Log::Warning("headsUp: no badge picture for " + std::to_string(counter));
        co_return;
    }
    badgePlacement->SetSprite(manager->badgesStrings[static_cast<std::size_t>(counter)]);
}

void LevelManagerReferences::ShowResultsPanels(std::map<int, int> lockStages, std::string mapPrefs) {
    if (gPanel == GamePanels::LevelResults) {
        // The coroutine takes the map and the key by value because it resumes after this call has
        // returned, when references to the arguments would dangle.
        StartCoroutine(BottleUnlockDisplay(std::move(lockStages), std::move(mapPrefs)));
    }
}

engine::Routine LevelManagerReferences::BottleUnlockDisplay(std::map<int, int> lockStages, std::string mapPrefs) {
    co_await engine::EndOfFrame{};
    const GameMode mode = TopCanvas::gameMode;
    if (mode != GameMode::C && mode != GameMode::R) {
        co_return;
    }
    auto& prefs = engine::Preferences::Get();
    const int modelCount = static_cast<int>(GameData::Current().catalogue.PrefabsBottles.size());
    // The limit leaves out kStoreBottles of the models: with 20 models and 5 of those, counting
    // would stop at 15.
    if (prefs.GetInt(pk::pk_BottlesAvailable) >= modelCount - PrefabManagerSO::kStoreBottles) {
        co_return;
    }
    // A replay of a level finished before opens nothing again: what the progress has opened is counted already.
    const bool alreadyCounted =
        prefs.GetInt(pk::pk_BottlesAvailable) >= GameData::Current().catalogue.BottlesOpenedByProgress();
    const int finished = prefs.GetInt(mapPrefs);
    int previousStage = 0;
    // The map runs in ascending key order, so previousStage is the next lower stage, or 0 for the
    // first one. Stages 5, 10 and 18 give the pairs 0-5, 5-10 and 10-18.
    for (const auto& [stage, bottles] : lockStages) {
        if (stage == finished && !alreadyCounted) {
            // The counter must rise before the placing, as PlaceUnlockedBottles reads it back to
            // choose its models.
            AddToCounter(prefs, pk::pk_BottlesAvailable, bottles);
            PlaceUnlockedBottles(bottles);
        } else if (stage != finished) {
            StartBottleFilling(stage, previousStage);
        }
        previousStage = stage;
    }
}

void LevelManagerReferences::PlaceUnlockedBottles(int count) {
    const auto& models = GameData::Current().catalogue.PrefabsBottles;
    // An empty catalogue has to stop here, or the clamp below would get an upper bound of -1,
    // under its lower bound.
    if (unlockedBottlePlace == nullptr || models.empty()) {
        engine::Log::Warning("headsUp: no place or no bottle models to show the new bottles");
        return;
    }
    const engine::Transform& place = unlockedBottlePlace->GetTransform();
    const Spinner* turn = unlockedBottlePlace->GetComponent<Spinner>();
    const int available = engine::Preferences::Get().GetInt(pk::pk_BottlesAvailable);
    for (int n = 0; n < count; ++n) {
        // Counts down from the raised total: if it went from 4 to 6, the two bottles take models 6
        // and 5. An index outside the catalogue is clamped to the nearest model, so a bottle still
        // appears.
        int model = available - n;
        if (model < 0 || model >= static_cast<int>(models.size())) {
            engine::Log::Warning("headsUp: bottle model " + std::to_string(model) + " is not in the catalogue");
            model = std::clamp(model, 0, static_cast<int>(models.size()) - 1);
        }
        // The bottle becomes a sibling of the place and not its child, since PrepareResults has
        // switched the place itself off.
        engine::GameObject* bottle =
            engine::Instantiate(models[static_cast<std::size_t>(model)], unlockedBottlePlace->Parent());
        engine::Transform& placed = bottle->GetTransform();
        placed.SetPosition(place.Position() + bottleOffset);
        placed.SetRotation(place.Rotation());
        placed.SetLocalScale(place.LocalScale());
        bottle->SetLayer(unlockedBottlePlace->Layer());
        auto* spinner = bottle->AddComponent<Spinner>();
        if (turn != nullptr) {
            spinner->speed = turn->speed;
            spinner->Direction = turn->Direction;
        }
        if (bottleCube != nullptr) {
            newBottleCube = CopyPedestal(*bottleCube, cubeOffset);
            newBottleCube->SetActive(true);
        }
        // Both offsets are members and are not reset here, so a later call on the same component
        // carries on further to the left.
        bottleOffset.x -= kBottleSpacing;
        cubeOffset.x -= kBottleSpacing;
    }
    SetActiveIfPresent(UnlockedBottleContainer, true);
}

// A stage the current level lies inside fills the progress picture from the level before towards this one.
void LevelManagerReferences::StartBottleFilling(int stageLevel, int previousStageLevel) {
    // These fields are overwritten even for a stage that is rejected below. The running animation
    // reads just nextFillAmount, which is set after the test. With stage 10 before, stage 15 ahead
    // and level 13, the difference is 5, the multiplier 3 and the unit 0.2.
    lastKeyValue = static_cast<float>(previousStageLevel);
    keyDifference = static_cast<float>(stageLevel) - lastKeyValue;
    fillMultiplier = static_cast<float>(TopCanvas::LevelIndex.Get()) - lastKeyValue;
    fillUnit = 1.0f / keyDifference;
    // A level passes only when it lies strictly between the two stages. The ranges of successive
    // stages do not overlap, so at most one stage starts the filling.
    if (fillMultiplier <= 0.0f || keyDifference <= fillMultiplier) {
        return;
    }
    SetActiveIfPresent(nextBottleFilled, true);
    if (nextBottleFillAmount != nullptr) {
        // Starts from the share of the level before, 0.4 in the example, so the movement up to 0.6
        // shows what this level added.
        nextBottleFillAmount->SetFillAmount(fillUnit * (fillMultiplier - 1.0f));
    }
    nextFillAmount = fillUnit * fillMultiplier;
    InvokeRepeating("ShowBottleFilling", 0.0f, kFillRate);
}

// Closes a fraction of the remaining gap on each call, the fraction being a tenth of the target.
// From 0.4 to 0.6 that is 0.06, so the first step adds 0.012 and later steps add less. The
// repeating call cancels itself once the gap is under 0.01, which leaves the picture that little
// short of the target.
void LevelManagerReferences::ShowBottleFilling() {
    if (nextBottleFillAmount == nullptr) {
        CancelInvoke("ShowBottleFilling");
        return;
    }
    const float fill = nextBottleFillAmount->FillAmount();
    if (nextFillAmount - fill >= 0.01f) {
        nextBottleFillAmount->SetFillAmount(fill +
                                            std::clamp(nextFillAmount / 10.0f, 0.0f, 1.0f) * (nextFillAmount - fill));
    } else {
        CancelInvoke("ShowBottleFilling");
    }
}

}  // namespace game
