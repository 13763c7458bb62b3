#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The settings on the level's pause panel: music and sound switches and the graphics level. A switch only mutes
// and unmutes; the volume chosen in the menu comes back when it is switched on again.
class pausePanelSettings : public engine::Component {
public:
    engine::Text* MusicOnOff = nullptr;
    engine::Text* SoundOnOff = nullptr;
    // One mark per graphics level, in order: the one shown is the level in use.
    std::vector<engine::GameObject*> qualityToggles;
    // True while muted.
    bool Music_bool = false;
    bool Sound_bool = false;

    void SetMusicVolume();
    void SetSoundVolume();
    void OnSelectGraphics(int toggleValue);

protected:
    void Start() override;

private:
    void ShowSwitches();
    void ShowGraphics();
};

}  // namespace game
