#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

enum class SettingsLink;

// The main menu's settings panel: music and sound volumes, the graphics level, the outside links, the tutorial
// and full resets, and in debug builds a page of test controls.
class SettingPanelScript : public engine::Component {
public:
    // The panel's pages; the first shows when the panel opens.
    std::vector<engine::GameObject*> Panel;
    // The mark under each page's tab, in the order of Panel: shown under the page on view.
    std::vector<engine::GameObject*> pageTabs;
    engine::Text* dummyCoinsTxt = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* soundSlider = nullptr;
    engine::Text* musicValueTxt = nullptr;
    engine::Text* soundValueTxt = nullptr;
    // One mark per graphics level, in order: the one shown is the level in use.
    std::vector<engine::GameObject*> qualityToggles;
    // Asks once more before a full reset wipes the save.
    engine::GameObject* resetConfirm = nullptr;

    void OnClickBack();
    void setActivePanel(engine::GameObject* page);
    // Shows the page at `index` of Panel.
    void ShowPage(int index);
    void SetMusicVolume();
    void SetSoundVolume();
    // A tenth of the slider down or up, for a player (or a script) without a pointer to drag it with.
    void MusicDown();
    void MusicUp();
    void SoundDown();
    void SoundUp();
    void OnSelectGraphics(int toggleValue);
    void ResetTutorial();
    void AskResetAll();
    void KeepProgress();
    // Wipes the save and starts the game over from the start-up scene as if freshly installed.
    void ResetAllPrefs();
    // Coins up or down by `amount`, never below none.
    void AddCoinsTest(int amount);
    void AllGunsUnlock();
    void AllLevelsUnlock();
    void OpenLink(int link);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void MusicSliderMoved(float value);
    void SoundSliderMoved(float value);
    void ShowGraphics();
    void ShowVolumes();
    void StoreAndApplyVolumes();
};

}  // namespace game
