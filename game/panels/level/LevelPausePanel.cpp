/*
 * Builds the pause panel: a column of resume, restart and home buttons on the left of the card,
 * and sound, music and graphics settings on the right. The buttons call the LevelManagerCaller on
 * the root, while the settings go to a pausePanelSettings component on the card. The builder also
 * hands over the objects those components change later: the restart button, the two state labels
 * and the marks under the graphics levels.
 */
#include "game/panels/level/LevelPausePanel.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/PlayerSettings.h"
#include "game/core/UiKit.h"
#include "game/core/ValueButton.h"
#include "game/panels/ads/ShowRect.h"
#include "game/panels/level/LevelManagerCaller.h"
#include "game/panels/level/LevelManagerReferences.h"
#include "game/panels/level/PanelKit.h"
#include "game/panels/level/StackLayout.h"
#include "game/panels/level/pausePanelSettings.h"

namespace game {

namespace {

using engine::Vector2;

// A switch: its name on the left, its state (ON / OFF) on the right.
engine::Text* AddSwitch(engine::GameObject& parent, pausePanelSettings* settings, void (pausePanelSettings::*flip)(),
                        std::string name, TextId caption, float y) {
    // The button gets an empty caption because it carries two labels of its own, added to its face
    // below.
    engine::Button* button =
        panel::AddButton(parent, std::move(name), {300.0f, y}, {480.0f, 100.0f}, panel::Tone::Neutral, "");
    button->onClick.Add(settings, flip);
    // Relies on AddButton making a child called "Face"; the result is dereferenced unchecked, so
    // renaming that child there would break this line.
    engine::GameObject& face = *button->Owner().Find("Face");
    panel::AddLabel(face, "Name", Caption(caption), {-70.0f, 0.0f}, {280.0f, 80.0f}, 40.0f, engine::Color::White(),
                    true, engine::TextAnchor::MiddleLeft);
    // Left empty and returned, so that the settings component can write the current state into it.
    return panel::AddLabel(face, "State", "", {160.0f, 0.0f}, {120.0f, 80.0f}, 40.0f, panel::kTitle);
}

void AddPauseSettings(engine::GameObject& card) {
    // Created before the controls, because each of them needs the pointer for its click handler.
    auto* settings = card.AddComponent<pausePanelSettings>();
    settings->MusicOnOff =
        AddSwitch(card, settings, &pausePanelSettings::SetMusicVolume, "BtnMusicSwitch", TextId::SettingsMusic, 60.0f);
    settings->SoundOnOff =
        AddSwitch(card, settings, &pausePanelSettings::SetSoundVolume, "BtnSoundSwitch", TextId::SettingsSound, -62.0f);
    panel::AddLabel(card, "GraphicsLabel", Caption(TextId::SettingsGraphics), {300.0f, -160.0f}, {480.0f, 60.0f}, 36.0f,
                    panel::kMuted);
    // Both arrays take their size from kGraphicsLevels. If that number grows, they need new
    // entries too, or the added places would hold a default caption and a null name.
    const std::array<TextId, PlayerSettings::kGraphicsLevels> levels = {TextId::GraphicsLow, TextId::GraphicsMedium,
                                                                        TextId::GraphicsHigh};
    const std::array<const char*, PlayerSettings::kGraphicsLevels> names = {"GraphicsLow", "GraphicsMedium",
                                                                            "GraphicsHigh"};
    for (std::size_t level = 0; level < levels.size(); ++level) {
        // Gives x = 128, 300 and 472, so the row is centred on 300 like the switches above it.
        // Buttons 150 wide at steps of 172 leave gaps of 22.
        const Vector2 position{128.0f + 172.0f * static_cast<float>(level), -240.0f};
        engine::Button* button = panel::AddButton(card, names[level], position, {150.0f, 84.0f}, panel::Tone::Neutral,
                                                  Caption(levels[level]));
        // A click carries no argument, so this component holds the level for its button and passes
        // it to OnSelectGraphics: 0 for low, 1 for medium, 2 for high.
        auto* hand = button->Owner().AddComponent<ValueButton<pausePanelSettings>>();
        hand->target = settings;
        hand->action = &pausePanelSettings::OnSelectGraphics;
        hand->value = static_cast<int>(level);
        button->onClick.Add(hand, &ValueButton<pausePanelSettings>::Press);
        // A gold bar under the level in use.
        engine::GameObject* mark =
            ui::AddPlaced(button->Owner(), "Chosen", {0.5f, 0.0f}, {0.0f, -12.0f}, {120.0f, 8.0f});
        // The bar takes no raycasts, so it can't catch a press meant for the button.
        ui::AddImage(*mark, panel::kTitle)->SetRaycastTarget(false);
        // Added in level order, so the position in qualityToggles equals the graphics level.
        settings->qualityToggles.push_back(mark);
    }
}

}  // namespace

// The backdrop is added before the card so that it lies behind it. Click handlers keep plain
// pointers to components of this same panel, so they live and go together.
void BuildLevelPausePanel(engine::GameObject& root) {
    LevelManagerCaller* caller = panel::SetUpRoot(root);
    auto* refs = root.AddComponent<LevelManagerReferences>();
    refs->gPanel = GamePanels::LevelPause;
    panel::AddBackdrop(root);
    engine::GameObject* card = panel::AddMainCard(root, {1260.0f, 660.0f});
    panel::AddIcon(*card, "PauseIcon", "pause", {0.0f, 250.0f}, 70.0f, panel::kMuted);
    panel::AddTitle(*card, Caption(TextId::Paused), {0.0f, 170.0f}, 600.0f, 84.0f);

    engine::GameObject* buttons = ui::AddPlaced(*card, "Buttons", {0.5f, 0.5f}, {-300.0f, -100.0f}, {480.0f, 380.0f});
    // Three buttons of 108 with two gaps of 22 take 368 of the 380 available; a fourth would need
    // a taller area.
    buttons->AddComponent<StackLayout>()->spacing = 22.0f;
    const engine::Vector2 size{460.0f, 108.0f};
    // The empty position is deliberate in effect: StackLayout places the children, in the order
    // they are added.
    panel::AddButton(*buttons, "BtnResume", {}, size, panel::Tone::Go, Caption(TextId::PauseResume), "arrow")
        ->onClick.Add(caller, &LevelManagerCaller::ResumeLevel);
    engine::Button* restart = panel::AddButton(*buttons, "BtnRestart", {}, size, panel::Tone::Neutral,
                                               Caption(TextId::PauseRestart), "retry");
    restart->onClick.Add(caller, &LevelManagerCaller::RestartLevel);
    // Kept so that the panel can hide the button when it is created in mode B.
    refs->btnRestartOnPause = &restart->Owner();
    panel::AddButton(*buttons, "BtnHome", {}, size, panel::Tone::Back, Caption(TextId::Home), "home")
        ->onClick.Add(caller, &LevelManagerCaller::GoHome);
    root.AddComponent<ShowRect>();
    AddPauseSettings(*card);
}

}  // namespace game
