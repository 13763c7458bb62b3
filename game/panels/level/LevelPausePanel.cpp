#include "game/panels/level/LevelPausePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/UiKit.h"
#include "game/panels/ads/ShowRect.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/LevelManagerReferences.h"
#include "game/panels/level/PanelKit.h"
#include "game/panels/level/StackLayout.h"

namespace game {

void BuildLevelPausePanel(engine::GameObject& root) {
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    auto* refs = root.AddComponent<LevelManagerReferences>();
    refs->gPanel = GamePanels::LevelPause;
    panel::AddBackdrop(root);
    engine::GameObject* card = panel::AddMainCard(root, {720.0f, 660.0f});
    panel::AddIcon(*card, "PauseIcon", "pause", {0.0f, 250.0f}, 70.0f, panel::kMuted);
    panel::AddTitle(*card, Caption(TextId::Paused), {0.0f, 170.0f}, 600.0f, 84.0f);

    engine::GameObject* buttons = ui::AddPlaced(*card, "Buttons", {0.5f, 0.5f}, {0.0f, -100.0f}, {480.0f, 380.0f});
    buttons->AddComponent<StackLayout>()->spacing = 22.0f;
    const engine::Vector2 size{460.0f, 108.0f};
    panel::AddButton(*buttons, "BtnResume", {}, size, panel::Tone::Go, Caption(TextId::PauseResume), "arrow")
        ->onClick.Add(caller, &LevelManagerCaller::ResumeLevel);
    engine::Button* restart = panel::AddButton(*buttons, "BtnRestart", {}, size, panel::Tone::Neutral,
                                               Caption(TextId::PauseRestart), "retry");
    restart->onClick.Add(caller, &LevelManagerCaller::RestartLevel);
    refs->btnRestartOnPause = &restart->Owner();
    panel::AddButton(*buttons, "BtnHome", {}, size, panel::Tone::Back, Caption(TextId::Home), "home")
        ->onClick.Add(caller, &LevelManagerCaller::GoHome);
    root.AddComponent<ShowRect>();
}

}  // namespace game
