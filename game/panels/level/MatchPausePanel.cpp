/*
 * Builds a card with two buttons over a light veil; each button forwards its click through the
 * LevelManagerCaller on the root.
 */
#include "game/panels/level/MatchPausePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/panels/ads/ShowRect.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/PanelKit.h"

namespace game {

void BuildMatchPausePanel(engine::GameObject& root) {
    // Has to come first: AddMainCard looks for the pop-in that this adds to the root, and both
    // buttons need the caller it returns.
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    panel::AddBackdrop(root, 0.5f);
    engine::GameObject* card = panel::AddMainCard(root, {720.0f, 560.0f});
    panel::AddTitle(*card, Caption(TextId::Paused), {0.0f, 180.0f}, 600.0f, 84.0f);
    panel::AddLabel(*card, "Note", Caption(TextId::MatchPauseNote), {0.0f, 95.0f}, {640.0f, 50.0f}, 34.0f,
                    panel::kMuted, false);
    panel::AddButton(*card, "BtnResume", {0.0f, -30.0f}, {460.0f, 108.0f}, panel::Tone::Go,
                     Caption(TextId::MatchPauseBack), "arrow")
        ->onClick.Add(caller, &LevelManagerCaller::ResumeLevelMultiPlayer);
    // Placed 135 units below the resume button; both are 108 tall, which leaves a gap of 27.
    panel::AddButton(*card, "BtnHome", {0.0f, -165.0f}, {460.0f, 108.0f}, panel::Tone::Back, Caption(TextId::Home),
                     "home")
        ->onClick.Add(caller, &LevelManagerCaller::GoHome);
    root.AddComponent<ShowRect>();
}

}  // namespace game
