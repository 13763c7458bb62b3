#include "game/scenes/MainMenuScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/core/GameMode.h"
#include "game/core/TopCanvas.h"
#include "game/panels/UiKit.h"
#include "game/scenes/RequireStartedGame.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

// Until the real menu lands, the screen says what is coming and offers the
// one thing that works: watching the start-up again.
class PlaceholderMenu : public engine::Component {
public:
    engine::Button* replayButton = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* clicks = nullptr;

    void ReplayIntro() {
        clicks->PlayOneShot(SoundLibrary::Get(SoundId::ButtonForward));
        engine::LoadScene(GetBuildIndex(GameMap::Splash));
    }

protected:
    void Start() override {
        if (TopCanvas* root = TopCanvas::Instance.Get().Get()) {
            root->SetMusicVolume(music);
            root->SetSFXVolume();
        }
        music->Play();
    }
    void OnEnable() override {
        if (replayButton != nullptr) {
            replayButton->onClick.Add(this, &PlaceholderMenu::ReplayIntro);
        }
    }
    void OnDisable() override {
        if (replayButton != nullptr) {
            replayButton->onClick.Remove(this, &PlaceholderMenu::ReplayIntro);
        }
    }
};

// Starts one classic level straight away, until the level-selection panel
// takes over with its locks and progress.
class LevelButton : public engine::Component {
public:
    int level = 1;
    engine::Button* button = nullptr;
    engine::AudioSource* clicks = nullptr;

    void Play() {
        const auto& levels = GameData::Current().catalogue.modeDictionaries;
        if (level < 1 || level > static_cast<int>(levels.size())) {
            return;
        }
        clicks->PlayOneShot(SoundLibrary::Get(SoundId::ButtonForward));
        TopCanvas::gameMode = GameMode::C;
        TopCanvas::LevelIndex = level;
        TopCanvas::gameMap = levels[static_cast<std::size_t>(level - 1)].mapIndex;
        engine::LoadScene(GetBuildIndex(TopCanvas::gameMap.Get()));
    }

protected:
    void OnEnable() override { button->onClick.Add(this, &LevelButton::Play); }
    void OnDisable() override { button->onClick.Remove(this, &LevelButton::Play); }
};

void AddLevelButtons(GameObject& menu, engine::AudioSource* clicks) {
    const int count = static_cast<int>(GameData::Current().catalogue.modeDictionaries.size());
    ui::AddText(*ui::AddPlaced(menu, "LevelsTitle", {0.5f, 0.5f}, {0.0f, -10.0f}, {1200.0f, 70.0f}),
                "CLASSIC LEVELS", 40.0f, Color::FromBytes(236, 230, 214), engine::TextAnchor::MiddleCenter, true);
    constexpr float kSpacing = 150.0f;
    for (int level = 1; level <= count; ++level) {
        const float x = (static_cast<float>(level) - (static_cast<float>(count) + 1.0f) / 2.0f) * kSpacing;
        GameObject* object =
            ui::AddPlaced(menu, "Level" + std::to_string(level), {0.5f, 0.5f}, {x, -110.0f}, {120.0f, 120.0f});
        ui::AddImage(*object, Color::FromBytes(40, 110, 200));
        ui::AddText(*ui::AddStretched(*object, "Label"), std::to_string(level), 52.0f, Color::White(),
                    engine::TextAnchor::MiddleCenter, true);
        auto* play = object->AddComponent<LevelButton>();
        play->level = level;
        play->button = object->AddComponent<engine::Button>();
        play->clicks = clicks;
    }
}

}  // namespace

void BuildMainMenuScene() {
    GameObject* menu = GameObject::Create("MainMenu");
    menu->AddComponent<RequireStartedGame>();
    ui::AddCanvas(*menu, 0);
    ui::AddImage(*menu, Color::FromBytes(18, 28, 48));
    ui::AddText(*ui::AddPlaced(*menu, "Title", {0.5f, 0.5f}, {0.0f, 260.0f}, {1600.0f, 160.0f}), "MAIN MENU", 120.0f,
                Color::FromBytes(255, 190, 60), engine::TextAnchor::MiddleCenter, true);
    ui::AddText(*ui::AddPlaced(*menu, "Placeholder", {0.5f, 0.5f}, {0.0f, 80.0f}, {1500.0f, 160.0f}),
                "Pick a level. Modes, guns and the store come next.", 44.0f, Color::FromBytes(236, 230, 214),
                engine::TextAnchor::MiddleCenter);

    GameObject* replay = ui::AddPlaced(*menu, "ReplayIntroButton", {0.5f, 0.5f}, {0.0f, -330.0f}, {640.0f, 110.0f});
    ui::AddImage(*replay, Color::FromBytes(230, 120, 40));
    auto* button = replay->AddComponent<engine::Button>();
    ui::AddText(*ui::AddStretched(*replay, "Label"), "WATCH THE INTRO AGAIN", 44.0f, Color::White(),
                engine::TextAnchor::MiddleCenter, true);

    auto* music = menu->AddComponent<engine::AudioSource>();
    music->SetClip(SoundLibrary::Get(SoundId::MusicLoop));
    music->SetLoop(true);
    music->playOnAwake = false;
    auto* placeholder = menu->AddComponent<PlaceholderMenu>();
    placeholder->replayButton = button;
    placeholder->music = music;
    placeholder->clicks = GameObject::Create("Clicks", menu)->AddComponent<engine::AudioSource>();
    AddLevelButtons(*menu, placeholder->clicks);
}

}  // namespace game
