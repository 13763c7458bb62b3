#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MainMenuControlCaller;

// The play-time reward's panel: the real time left as mm:ss while it counts, then the claim that pays the coins
// and closes the panel. While the reward waits the panel can only be left by taking it, so it is never missed.
class PlayTimePanel : public engine::Component {
public:
    engine::Text* textTime = nullptr;
    engine::Text* message = nullptr;
    engine::Text* ClaimTxt = nullptr;
    engine::Button* claimBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    // Shown while the reward waits to be taken.
    engine::Image* readyEffect = nullptr;
    MainMenuControlCaller* caller = nullptr;

    void ClaimPlayTimeReward();

protected:
    void Start() override;
    void Update() override;

private:
    void GetPlayTime();
};

// Builds the panel's parts into a template root.
void BuildPlayTimePanel(engine::GameObject& root);

}  // namespace game
