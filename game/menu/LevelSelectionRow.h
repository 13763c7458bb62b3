#pragma once

#include "engine/core/Component.h"
#include "game/core/GameMode.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MainMenuControlCaller;

// The level panel's buttons for one mode, in three looks from the stored
// progress: finished (played again at will), current (the next to beat) and
// locked (not pressable). Rebuilt for each mode, so nothing of the mode shown
// before can be pressed.
class LevelSelectionRow : public engine::Component {
public:
    enum class Look { Finished, Current, Locked };

    MainMenuControlCaller* caller = nullptr;
    engine::Text* title = nullptr;
    // The buttons' parent, centred in the panel.
    engine::GameObject* grid = nullptr;

    // The look of `level` (1-based) with `progress` levels finished out of `count`.
    static Look LookOf(int level, int progress, int count);
    void Refresh(GameMode mode);
};

}  // namespace game
