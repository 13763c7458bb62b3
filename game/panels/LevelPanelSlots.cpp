/*
 * Creates the level's panel containers under the HUD and stores each in its LevelManager field,
 * which is how the level reaches them. Catalogue panels get an inactive slot that carries just the
 * panel's type, while the others have their template instantiated straight away inside an inactive
 * slot.
 */
#include "game/panels/LevelPanelSlots.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/catalogue/UIPanelInstantiation.h"
#include "game/core/UiKit.h"
#include "game/level/LevelManager.h"

namespace game {

namespace {

engine::GameObject* AddSlot(engine::GameObject& hud, std::string name, UIPanelPrefab panel) {
    engine::GameObject* slot = ui::AddStretched(hud, std::move(name));
    // Switched off before the component is added, because showing the slot is what makes it place
    // its panel.
    slot->SetActive(false);
    slot->AddComponent<UIPanelInstantiation>()->uIPanelPrefabTyp = panel;
    return slot;
}

// The few panels outside the catalogue's list are built with the slot, hidden until shown.
engine::GameObject* AddBuiltSlot(engine::GameObject& hud, std::string name, std::string_view templateName) {
    engine::GameObject* slot = ui::AddStretched(hud, std::move(name));
    slot->SetActive(false);
    const engine::Template panel = engine::Runtime::Current()->Templates().Find(templateName);
    // If no template has that name the slot stays empty, but the manager still gets a valid object
    // to switch on and off.
    if (panel) {
        engine::Instantiate(panel, slot);
    }
    return slot;
}

}  // namespace

void BuildLevelPanelSlots(engine::GameObject& hud, LevelManager& manager) {
    // Slots are siblings, and a later one is drawn in front of an earlier one, so the order of
    // these calls decides which panel covers which.
    manager.ModeInstructions = AddSlot(hud, "ModeInstructions", UIPanelPrefab::LevelInstructions_UIP);
    manager.PausePanel = AddSlot(hud, "PausePanel", UIPanelPrefab::LevelPause_UIP);
    manager.FailPanel = AddSlot(hud, "FailPanel", UIPanelPrefab::LevelFail_UIP);
    manager.MissionResult = AddSlot(hud, "MissionResult", UIPanelPrefab::LevelResults_UIP);
    manager.CompletePanel = AddSlot(hud, "CompletePanel", UIPanelPrefab::LevelComplete_UIP);
    // The celebration falls in front of the complete panel.
    manager.CompleteEffects = AddBuiltSlot(hud, "CompleteEffects", "CompleteEffects");
    manager.WatchRewardedVideoPanel = AddSlot(hud, "WatchRewardedVideoPanel", UIPanelPrefab::RewardedVideo_UIP);
    manager.GameEnding = AddBuiltSlot(hud, "GameEnding", "GameEnding");
    manager.NotEnoughCoins = AddBuiltSlot(hud, "NotEnoughCoins", "NotEnoughCoins");
}

}  // namespace game
