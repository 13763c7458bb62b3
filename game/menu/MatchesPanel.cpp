#include "game/menu/MatchesPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"

namespace game {

engine::GameObject* BuildMatchesPanel(engine::GameObject& canvas) {
    engine::GameObject* root = ui::AddNode(canvas, "MultiPlayerMatches");
    MainMenuControlCaller* caller = menupanel::SetUpRoot(*root);
    panel::AddBackdrop(*root, 0.7f);
    engine::GameObject* card = panel::AddMainCard(*root, {1000.0f, 640.0f}, {0.0f, -40.0f});
    panel::AddIcon(*card, "Icon", "badge_3", {0.0f, 210.0f}, 110.0f);
    panel::AddTitle(*card, Caption(TextId::MenuMatchTitle), {0.0f, 100.0f}, 800.0f, 80.0f);
    panel::AddLabel(*card, "Message", Caption(TextId::MenuMatchMessage), {0.0f, -40.0f}, {860.0f, 160.0f}, 36.0f,
                    panel::kText, false)
        ->SetWrap(true);
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::CloseMultiPlayerMatches, "BtnBack",
                            {-220.0f, -220.0f}, {400.0f, 108.0f}, panel::Tone::Back, Caption(TextId::MenuBack));
    menupanel::AddBusButton(*card, caller, &MainMenuControlCaller::PlayMultiPlayerMatch, "BtnPlayMatch",
                            {220.0f, -220.0f}, {400.0f, 108.0f}, panel::Tone::Go, Caption(TextId::MenuMatchPlay));
    return root;
}

}  // namespace game
