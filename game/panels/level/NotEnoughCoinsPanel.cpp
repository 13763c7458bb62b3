/*
 * Builds a small warning card whose single button does two things on a click: it forwards to
 * LevelManagerCaller and it hides the panel through a HideOnClick on the button itself.
 */
#include "game/panels/level/NotEnoughCoinsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/panels/level/HideOnClick.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/PanelKit.h"

namespace game {

void BuildNotEnoughCoinsPanel(engine::GameObject& root) {
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.7f);
    engine::GameObject* card = panel::AddMainCard(root, {800.0f, 500.0f});
    // The coin's top edge is at 210 and the button's bottom edge at -210, so both keep 40 units
    // from the edges of the 500 tall card.
    panel::AddIcon(*card, "Coin", "coin", {0.0f, 150.0f}, 120.0f);
    panel::AddTitle(*card, Caption(TextId::NoCoinsTitle), {0.0f, 45.0f}, 720.0f, 62.0f, panel::kDanger);
    panel::AddLabel(*card, "Message", Caption(TextId::NoCoinsMessage), {0.0f, -40.0f}, {700.0f, 60.0f}, 34.0f,
                    panel::kText, false);
    engine::Button* ok = panel::AddButton(*card, "BtnOk", {0.0f, -160.0f}, {300.0f, 100.0f}, panel::Tone::Neutral,
                                          Caption(TextId::NoCoinsOk));
    ok->onClick.Add(caller, &LevelManagerCaller::A_BtnBwd);
    // The component sits on the button but targets the root, so the click closes the veil and card
    // together. The target is set before the listener is added.
    auto* close = ok->Owner().AddComponent<HideOnClick>();
    close->target = &root;
    close->hideContainer = true;
    ok->onClick.Add(close, &HideOnClick::Hide);
}

}  // namespace game
