#include "game/scenes/MainMenuScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/art/SoundLibrary.h"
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

}  // namespace

void BuildMainMenuScene() {
    GameObject* menu = GameObject::Create("MainMenu");
    menu->AddComponent<RequireStartedGame>();
    ui::AddCanvas(*menu, 0);
    ui::AddImage(*menu, Color::FromBytes(18, 28, 48));
    ui::AddText(*ui::AddPlaced(*menu, "Title", {0.5f, 0.5f}, {0.0f, 260.0f}, {1600.0f, 160.0f}), "MAIN MENU", 120.0f,
                Color::FromBytes(255, 190, 60), engine::TextAnchor::MiddleCenter, true);
    ui::AddText(*ui::AddPlaced(*menu, "Placeholder", {0.5f, 0.5f}, {0.0f, 80.0f}, {1500.0f, 160.0f}),
                "Modes, levels, guns and the store arrive in the next update.", 48.0f, Color::FromBytes(236, 230, 214),
                engine::TextAnchor::MiddleCenter);

    GameObject* replay = ui::AddPlaced(*menu, "ReplayIntroButton", {0.5f, 0.5f}, {0.0f, -140.0f}, {640.0f, 130.0f});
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
}

}  // namespace game
