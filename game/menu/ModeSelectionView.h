#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/core/GameMode.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The mode panel's six modes, in GameMode order. A mode still locked by
// progress is veiled under its lock and says what opens it; pressing it
// offers it for coins.
class ModeSelectionView : public engine::Component {
public:
    struct Entry {
        engine::Button* button = nullptr;
        engine::Text* note = nullptr;
        engine::GameObject* lock = nullptr;
    };
    std::array<Entry, 6> entries{};

    bool IsOpen(GameMode mode) const;
    void Refresh();

protected:
    // Once today's bonus level is played, its button counts down to the next one.
    void Update() override;

private:
    void ShowBonusNote();

    long long bonusSecondsShown_ = -1;
};

}  // namespace game
