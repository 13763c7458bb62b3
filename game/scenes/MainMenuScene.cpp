#include "game/scenes/MainMenuScene.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/SoundLibrary.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/GameMode.h"
#include "game/core/InstanceOf.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/core/UiKit.h"
#include "game/level/LevelManager.h"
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
        // Back in the menu no match is under way any more: a shoot-off or a result held back for it ends here,
        // so the next match is five full rounds and every other level shows its own result.
        LevelManager::MatchDrawMP = 0;
        if (auto& prefs = engine::Preferences::Get(); prefs.GetInt(PreferenceKeys::pk_MultiplayerMatch) != 0) {
            prefs.SetInt(PreferenceKeys::pk_MultiplayerMatch, 0);
        }
        if (TopCanvas* root = InstanceOf<TopCanvas>()) {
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

// Starts one level of a mode straight away, until the mode and level panels
// take over with their locks, prices and progress.
class LevelButton : public engine::Component {
public:
    GameMode mode = GameMode::C;
    int level = 1;
    engine::Button* button = nullptr;
    engine::AudioSource* clicks = nullptr;

    void Play() {
        const auto& levels = GameData::Current().catalogue.LevelsOf(mode);
        if (level < 1 || level > static_cast<int>(levels.size())) {
            return;
        }
        clicks->PlayOneShot(SoundLibrary::Get(SoundId::ButtonForward));
        // A match needs a rival of some strength; the match panel will let the player choose it.
        TopCanvas* root = InstanceOf<TopCanvas>();
        if (mode == GameMode::M && root != nullptr && root->MatchDifficulty() < 0) {
            root->isMediumMatch = true;
        }
        if (mode == GameMode::M) {
            engine::Preferences::Get().SetInt(PreferenceKeys::pk_MultiplayerMatch,
                                              PreferenceKeys::MultiplayerMatchUnderway);
        }
        TopCanvas::gameMode = mode;
        TopCanvas::LevelIndex = level;
        TopCanvas::gameMap = levels[static_cast<std::size_t>(level - 1)].mapIndex;
        engine::LoadScene(GetBuildIndex(TopCanvas::gameMap.Get()));
    }

protected:
    void OnEnable() override { button->onClick.Add(this, &LevelButton::Play); }
    void OnDisable() override { button->onClick.Remove(this, &LevelButton::Play); }
};

LevelButton* AddLevelButton(GameObject& menu, const std::string& name, const std::string& label, GameMode mode,
                            int level, engine::Vector2 position, engine::Vector2 size, Color color,
                            engine::AudioSource* clicks) {
    GameObject* object = ui::AddPlaced(menu, name, {0.5f, 0.5f}, position, size);
    ui::AddImage(*object, color);
    ui::AddText(*ui::AddStretched(*object, "Label"), label, size.y * 0.43f, Color::White(),
                engine::TextAnchor::MiddleCenter, true);
    auto* play = object->AddComponent<LevelButton>();
    play->mode = mode;
    play->level = level;
    play->button = object->AddComponent<engine::Button>();
    play->clicks = clicks;
    return play;
}

// The first level of every other mode, so that each can be played from here.
void AddModeButtons(GameObject& menu, engine::AudioSource* clicks) {
    struct Entry {
        GameMode mode;
        // The button's object name, which stays whatever its label says.
        const char* name;
        TextId label;
    };
    constexpr Entry kModes[] = {
        {GameMode::R, "ModeRUSH", TextId::MenuRush},         {GameMode::B, "ModeBONUS", TextId::MenuBonus},
        {GameMode::F, "ModeFLOATING", TextId::MenuFloating}, {GameMode::I, "ModeINFINITE", TextId::MenuInfinite},
        {GameMode::M, "ModeMATCH", TextId::MenuMatch},
    };
    constexpr float kWidth = 250.0f;
    constexpr float kSpacing = 280.0f;
    const float count = static_cast<float>(std::size(kModes));
    for (std::size_t i = 0; i < std::size(kModes); ++i) {
        const float x = (static_cast<float>(i) - (count - 1.0f) / 2.0f) * kSpacing;
        AddLevelButton(menu, kModes[i].name, Caption(kModes[i].label), kModes[i].mode, 1, {x, -222.0f}, {kWidth, 84.0f},
                       Color::FromBytes(60, 140, 90), clicks);
    }
}

// The player's coins, as the save file holds them.
class CoinCounter : public engine::Component {
public:
    engine::Text* text = nullptr;

protected:
    void OnEnable() override {
        const int coins = Coins(engine::Preferences::Get());
        text->SetText(Caption(TextId::MenuCoins, {std::to_string(coins)}));
    }
};

void AddLevelButtons(GameObject& menu, engine::AudioSource* clicks) {
    const int count = static_cast<int>(GameData::Current().catalogue.modeDictionaries.size());
    ui::AddText(*ui::AddPlaced(menu, "LevelsTitle", {0.5f, 0.5f}, {0.0f, -10.0f}, {1200.0f, 70.0f}),
                Caption(TextId::MenuClassicLevels), 40.0f, Color::FromBytes(236, 230, 214),
                engine::TextAnchor::MiddleCenter, true);
    constexpr float kSpacing = 150.0f;
    for (int level = 1; level <= count; ++level) {
        const float x = (static_cast<float>(level) - (static_cast<float>(count) + 1.0f) / 2.0f) * kSpacing;
        AddLevelButton(menu, "Level" + std::to_string(level), std::to_string(level), GameMode::C, level, {x, -110.0f},
                       {120.0f, 120.0f}, Color::FromBytes(40, 110, 200), clicks);
    }
    AddModeButtons(menu, clicks);
}

}  // namespace

void BuildMainMenuScene() {
    GameObject* menu = GameObject::Create("MainMenu");
    menu->AddComponent<RequireStartedGame>();
    ui::AddCanvas(*menu, 0);
    ui::AddImage(*menu, Color::FromBytes(18, 28, 48));
    ui::AddText(*ui::AddPlaced(*menu, "Title", {0.5f, 0.5f}, {0.0f, 260.0f}, {1600.0f, 160.0f}),
                Caption(TextId::MenuTitle), 120.0f, Color::FromBytes(255, 190, 60), engine::TextAnchor::MiddleCenter,
                true);
    ui::AddText(*ui::AddPlaced(*menu, "Placeholder", {0.5f, 0.5f}, {0.0f, 80.0f}, {1500.0f, 160.0f}),
                Caption(TextId::MenuPlaceholder), 44.0f, Color::FromBytes(236, 230, 214),
                engine::TextAnchor::MiddleCenter);

    GameObject* replay = ui::AddPlaced(*menu, "ReplayIntroButton", {0.5f, 0.5f}, {0.0f, -370.0f}, {640.0f, 110.0f});
    ui::AddImage(*replay, Color::FromBytes(230, 120, 40));
    auto* button = replay->AddComponent<engine::Button>();
    ui::AddText(*ui::AddStretched(*replay, "Label"), Caption(TextId::MenuReplayIntro), 44.0f, Color::White(),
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

    engine::Text* coins = ui::AddText(*ui::AddPlaced(*menu, "Coins", {1.0f, 1.0f}, {-220.0f, -70.0f}, {360.0f, 80.0f}),
                                      "", 48.0f, Color::FromBytes(255, 210, 80), engine::TextAnchor::MiddleRight, true);
    coins->SetRichText(true);
    menu->AddComponent<CoinCounter>()->text = coins;
}

}  // namespace game
