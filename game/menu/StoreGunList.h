#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/core/GunNames.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MainMenuControlCaller;

// The store's gun tab: a card per gun with its picture, name and a buy button that shows the price while the gun
// can be bought and says so once it is owned. The guns classic progress opens are not sold and say when they come.
class StoreGunList : public engine::Component {
public:
    struct Entry {
        engine::Button* buy = nullptr;
        engine::Text* price = nullptr;
        engine::GameObject* coin = nullptr;
    };
    // By gun number; a gun without data has no entry.
    std::array<Entry, Count<GunNames>> gunStoreBtns{};

    // Builds the cards under `parent`, in two rows.
    void Build(engine::GameObject& parent, MainMenuControlCaller* caller);
    void Refresh(GunNames gun);
    void RefreshAll();
};

}  // namespace game
