#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class AiAvatarSelect;

// The matches panel: four difficulties, each with its fee and what it pays,
// the notice when the coins fall short, the avatar panel a first visit opens
// over them, and the rival search a paid-for difficulty leads to.
class MatchesView : public engine::Component {
public:
    static constexpr int kDifficulties = 4;

    engine::GameObject* difficulties = nullptr;
    engine::GameObject* notEnoughCoins = nullptr;
    engine::Text* notEnoughCoinsText = nullptr;
    engine::GameObject* selectPlayerAvatar = nullptr;
    AiAvatarSelect* aiPlayerFinding = nullptr;
    std::array<engine::Text*, kDifficulties> feeTexts{};
    std::array<engine::Text*, kDifficulties> prizeTexts{};

    void ShowNotEnoughCoins(int fee);
    void CloseNotice();
    void FindRival(int difficulty);

protected:
    void OnEnable() override;
};

}  // namespace game
