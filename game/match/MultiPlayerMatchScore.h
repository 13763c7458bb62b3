#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The end of a match: the prize for the winner, paid to the player who won,
// and the rematch, offered for a few seconds before only a new match is.
class MultiPlayerMatchScore : public engine::Component {
public:
    engine::Text* WinnerRewardAmount = nullptr;
    engine::Text* TimerText = nullptr;
    engine::GameObject* RevengeBtn = nullptr;
    engine::GameObject* NewMatchBtn = nullptr;
    int reward = 0;
    float ReMatchTime = 10.0f;

    // The entry fee of the difficulty chosen times the pot multiplier of the rewards, 0 when none is chosen.
    static int Prize();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool paid_ = false;
};

}  // namespace game
