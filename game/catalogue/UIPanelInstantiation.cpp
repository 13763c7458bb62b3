/*
 * Builds a catalogue panel under this component's object when that object is enabled. Enabling
 * schedules InstantiatePanel by name, which looks up the template for the chosen panel type,
 * creates the copy and remembers it in instUIPanel. That reference is what keeps a second panel
 * from being built, and DestroyPanel uses it to find the panel to remove.
 */
#include "game/catalogue/UIPanelInstantiation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/catalogue/GameData.h"
#include "game/core/TopCanvas.h"

namespace game {

UIPanelInstantiation::UIPanelInstantiation() {
    // The text has to stay the same as the one OnEnable passes to Invoke.
    BindMethod("InstantiatePanel", &UIPanelInstantiation::InstantiatePanel);
}

engine::Template UIPanelInstantiation::GetUIPrefabPanel() const {
    const PrefabManagerSO& catalogue = GameData::Current().catalogue;
    // Read at each call, so the variant follows the game mode at the moment the panel is built,
    // not when the component was created.
    const bool match = TopCanvas::gameMode.Get() == GameMode::M;
    switch (uIPanelPrefabTyp) {
        case UIPanelPrefab::mainMenu_UIP:
            return catalogue.mainMenu_UIP;
        case UIPanelPrefab::gunSelection_UIP:
            return catalogue.gunSelection_UIP;
        case UIPanelPrefab::modeSelection_UIP:
            return catalogue.modeSelection_UIP;
        case UIPanelPrefab::levelSelection_UIP:
            return catalogue.levelSelection_UIP;
        case UIPanelPrefab::storePanel_UIP:
            return catalogue.storePanel_UIP;
        case UIPanelPrefab::storeTabCoins_UIP:
            return catalogue.storeTabCoins_UIP;
        case UIPanelPrefab::storeTabGuns_UIP:
            return catalogue.storeTabGuns_UIP;
        case UIPanelPrefab::storeTabOffers_UIP:
            return catalogue.storeTabOffers_UIP;
        case UIPanelPrefab::LevelInstructions_UIP:
            return catalogue.LevelInstructions_UIP;
        case UIPanelPrefab::LevelPause_UIP:
            return match ? catalogue.LevelPauseMultiPlayer_UIP : catalogue.LevelPause_UIP;
        case UIPanelPrefab::LevelFail_UIP:
            return match ? catalogue.LevelFailMultiPlayer_UIP : catalogue.LevelFail_UIP;
        // The game-complete slot shows the level-complete panel: finishing the last level is still a level won.
        case UIPanelPrefab::LevelComplete_UIP:
        // Shares the result of the case above, match variant included.
        case UIPanelPrefab::GameComplete_UIP:
            return match ? catalogue.LevelCompleteMultiPlayer_UIP : catalogue.LevelComplete_UIP;
        case UIPanelPrefab::LevelResults_UIP:
            return catalogue.LevelResults_UIP;
        case UIPanelPrefab::RewardedVideo_UIP:
            return catalogue.RewardedVideo_UIP;
        case UIPanelPrefab::noUI:
            break;
    }
    return {};
}

void UIPanelInstantiation::OnEnable() {
    if (!instUIPanel) {
        Invoke("InstantiatePanel", 0.0f);
    }
}

void UIPanelInstantiation::InstantiatePanel() {
    // Looked up afresh on each call, even when a panel already stands, so UI_PanelPrefab shows the
    // current choice.
    UI_PanelPrefab = GetUIPrefabPanel();
    // OnEnable's check is repeated because the panel may have been built between the scheduling
    // and this call. An empty template, as for noUI, builds nothing.
    if (instUIPanel || !UI_PanelPrefab) {
        return;
    }
    engine::GameObject* panel = engine::Instantiate(UI_PanelPrefab, &Owner());
    panel->SetActive(true);
    panel->SetAsFirstSibling();
    instUIPanel = engine::Ref<engine::GameObject>(panel);
}

void UIPanelInstantiation::DestroyPanel(float delay) {
    engine::GameObject* panel = instUIPanel.Get();
    if (panel == nullptr) {
        return;
    }
    // Hidden at once, so the panel is not seen while the delay before its destruction runs.
    panel->SetActive(false);
    engine::Destroy(panel, delay);
}

}  // namespace game
