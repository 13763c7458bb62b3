#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The end of a match: the prize for the winner (the level paid it to a player
// who won when the match was decided), and the rematch, offered for a few
// seconds before only a new match is.
class MultiPlayerMatchScore : public engine::Component {
public:
    engine::Text* WinnerRewardAmount = nullptr;
    engine::Text* TimerText = nullptr;
    engine::GameObject* RevengeBtn = nullptr;
    engine::GameObject* NewMatchBtn = nullptr;
    int reward = 0;
    float ReMatchTime = 10.0f;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
