/*
 * Lays out the congratulations panel: a dimmed backdrop, a card with three stars, a title, a
 * message and one button. The forwarder that SetUpRoot returns receives the button's click, and a
 * showinter on the root requests an interstitial shortly after the panel appears.
 */
#include "game/panels/level/GameEndingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/panels/ads/showinter.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/PanelKit.h"

namespace game {

void BuildGameEndingPanel(engine::GameObject& root) {
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.7f);
    engine::GameObject* card = panel::AddMainCard(root, {1000.0f, 620.0f});
    panel::AddIcon(*card, "StarLeft", "star", {-150.0f, 170.0f}, 110.0f);
    // Larger and 30 units higher than its neighbours, so the stars form an arch.
    panel::AddIcon(*card, "StarMiddle", "star", {0.0f, 200.0f}, 150.0f);
    panel::AddIcon(*card, "StarRight", "star", {150.0f, 170.0f}, 110.0f);
    panel::AddTitle(*card, Caption(TextId::EndingTitle), {0.0f, 40.0f}, 900.0f, 84.0f);
    panel::AddLabel(*card, "Message", Caption(TextId::EndingMessage), {0.0f, -80.0f}, {860.0f, 120.0f}, 38.0f,
                    panel::kText, false)
        ->SetWrap(true);
    // The card reaches down to -310 and the button to -274, which leaves 36 units beneath it.
    panel::AddButton(*card, "BtnContinue", {0.0f, -220.0f}, {400.0f, 108.0f}, panel::Tone::Go,
                     Caption(TextId::Continue), "arrow")
        ->onClick.Add(caller, &LevelManagerCaller::CloseGameComplete);
    root.AddComponent<showinter>();
}

}  // namespace game
