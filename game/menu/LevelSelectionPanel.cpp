#include "game/menu/LevelSelectionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/menu/LevelSelectionRow.h"
#include "game/menu/MainMenuControl.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"

namespace game {

engine::GameObject* BuildLevelSelectionPanel(engine::GameObject& canvas, MainMenuControl& control) {
    engine::GameObject* root = ui::AddNode(canvas, "LevelSelection");
    MainMenuControlCaller* caller = menupanel::SetUpRoot(*root);
    auto* row = root->AddComponent<LevelSelectionRow>();
    row->caller = caller;
    engine::GameObject* card =
        menupanel::AddPanelCard(*root, caller, "", &MainMenuControlCaller::BackLevelSelection, &row->title);
    row->grid = ui::AddPlaced(*card, "LevelGrid", {0.5f, 0.5f}, {0.0f, 110.0f}, {1300.0f, 400.0f});
    // A clear face, so a drag that starts between the buttons still scrolls the row.
    ui::AddImage(*row->grid, engine::Color::Clear());
    for (const float side : {-1.0f, 1.0f}) {
        panel::AddIcon(*card, "LevelsProgressStar", "star", {side * 290.0f, -110.0f}, 60.0f);
    }
    row->progressText =
        panel::AddLabel(*card, "LevelsProgress", "", {0.0f, -110.0f}, {480.0f, 70.0f}, 44.0f, panel::kTitle);
    panel::AddLabel(*card, "LevelsNote", Caption(TextId::MenuLevelsNote), {0.0f, -250.0f}, {1100.0f, 50.0f}, 30.0f,
                    panel::kMuted, false);
    // Between BACK and the corner where the other panels have their NEXT: a player tapping on through the panels
    // never starts a video by accident.
    engine::Button* unlockAll = panel::AddButton(*card, "BtnUnlockAllLevels", {0.0f, menupanel::kCardForwardPosition.y},
                                                 {420.0f, menupanel::kCardButtonSize.y}, panel::Tone::Video,
                                                 Caption(TextId::MenuUnlockAllLevels), "play");
    unlockAll->onClick.Add(row, &LevelSelectionRow::WatchUnlockAllLevels);
    row->UnlockAllLevelsRewardedBtn = &unlockAll->Owner();
    control.levelRow = row;
    return root;
}

}  // namespace game
