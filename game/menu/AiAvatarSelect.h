#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The rival search: the player's face and name on one side, the avatars
// flicking by on the other until one settles with the rival's name, the pot
// of the chosen difficulty under them, and then the match level.
class AiAvatarSelect : public engine::Component {
public:
    // Each avatar shows for this long while the search runs, and the found rival for this long before the level.
    static constexpr float kShuffleStepSeconds = 0.1f;
    static constexpr float kFoundSeconds = 1.6f;

    engine::Image* AiPlayerPic = nullptr;
    engine::Image* playerAvatar = nullptr;
    engine::Text* defaultnameOfPlayer = nullptr;
    engine::Text* nameOfAI = nullptr;
    engine::Text* title = nullptr;
    engine::Text* rewardAmountText = nullptr;
    engine::GameObject* CoinsContribution = nullptr;
    engine::AudioSource* audioSourceMP = nullptr;
    // Set by the matches panel before it shows the search: 0 easy … 3 expert.
    int difficulty = -1;
    int reward = 0;

    // Half the rivals are guests, named "Guest" and four digits with no space, the others come from the name list.
    static std::string RandomRivalName();

protected:
    void OnEnable() override;

private:
    engine::Routine AiPlayerImage();
    void LoadLevel(const std::string& rivalName, int rivalAvatar);
};

}  // namespace game
