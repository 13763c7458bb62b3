#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/menu/BusButton.h"
#include "game/panels/level/PanelKit.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MainMenuControlCaller;

// The menu's panels wear the look of the level's panels (cards, toned buttons,
// pop-in); these are the few parts only the menu needs.
namespace menupanel {

using Action = void (MainMenuControlCaller::*)();

// A panel root that fills the screen and pops in each time it is shown; returns the bus its buttons call.
MainMenuControlCaller* SetUpRoot(engine::GameObject& root);
// A toned button that calls `action` on the bus.
engine::Button* AddBusButton(engine::GameObject& parent, MainMenuControlCaller* caller, Action action, std::string name,
                             engine::Vector2 position, engine::Vector2 size, panel::Tone tone, std::string label,
                             std::string_view icon = {});
// A toned button that hands `value` to `action` on the bus.
engine::Button* AddValueButton(engine::GameObject& parent, MainMenuControlCaller* caller, BusButton::Action action,
                               int value, std::string name, engine::Vector2 position, engine::Vector2 size,
                               panel::Tone tone, std::string label, std::string_view icon = {});
// The card of a panel below the top bar, with its title (handed out through `titleText` if asked); BACK sits at
// its bottom left and calls `back`.
engine::GameObject* AddPanelCard(engine::GameObject& root, MainMenuControlCaller* caller, std::string title,
                                 Action back, engine::Text** titleText = nullptr);
// Where a panel card's bottom-right button (NEXT, PLAY) sits.
inline constexpr engine::Vector2 kCardForwardPosition{590.0f, -330.0f};
inline constexpr engine::Vector2 kCardButtonSize{340.0f, 110.0f};

// Recolours the face of a card made by panel::AddCard, for a card whose colour tells its state.
void TintCardFace(engine::GameObject& card, engine::Color fill);

}  // namespace menupanel
}  // namespace game
