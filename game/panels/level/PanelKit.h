#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelManagerCaller;

// The look the level's panels share: dark translucent cards with rounded
// borders, big bold titles, buttons whose colour says what they do, and a
// pop-in as a panel appears. Positions and sizes are reference-canvas units
// (1920×1080), measured from the centre of the parent unless an anchor says otherwise.
namespace panel {

inline constexpr engine::Color kCardFill{0.06f, 0.08f, 0.13f, 0.93f};
inline constexpr engine::Color kCardBorder{0.36f, 0.48f, 0.72f, 0.95f};
inline constexpr engine::Color kInset{0.02f, 0.03f, 0.06f, 0.6f};
inline constexpr engine::Color kTitle{1.0f, 0.8f, 0.22f, 1.0f};
inline constexpr engine::Color kText{0.93f, 0.94f, 0.97f, 1.0f};
inline constexpr engine::Color kMuted{0.62f, 0.68f, 0.8f, 1.0f};
inline constexpr engine::Color kDanger{1.0f, 0.36f, 0.32f, 1.0f};

// What a button does, by its colour: go on, a neutral choice, back out, a video to watch.
enum class Tone { Go, Neutral, Back, Quiet, Video };

// The root of a panel template: it fills its container, fades in as a whole and pops its card in.
// Returns the root's caller, which the panel's buttons forward through.
LevelManagerCaller* SetUpRoot(engine::GameObject& root);
// A dark veil over the whole screen that also keeps clicks off the game behind.
engine::GameObject* AddBackdrop(engine::GameObject& root, float alpha = 0.6f);
// The card that pops in with the panel (the root's pop-in scales it).
engine::GameObject* AddMainCard(engine::GameObject& root, engine::Vector2 size, engine::Vector2 position = {},
                                const engine::Rect* hole = nullptr);
// A rounded, bordered card centred at `position` of its parent. A hole (measured from the card's centre) is left
// open, for a picture that a camera draws under the interface.
engine::GameObject* AddCard(engine::GameObject& parent, std::string name, engine::Vector2 position,
                            engine::Vector2 size, engine::Color fill = kCardFill, engine::Color border = kCardBorder,
                            const engine::Rect* hole = nullptr);
// Fills `node` with a rounded rectangle of `radius` units: straight bands and a quarter disc in each corner,
// leaving out the hole if there is one. The hole is measured from the node's centre and keeps clear of the corners.
void FillRounded(engine::GameObject& node, engine::Color color, float radius, const engine::Rect* hole = nullptr);

engine::Text* AddLabel(engine::GameObject& parent, std::string name, std::string text, engine::Vector2 position,
                       engine::Vector2 size, float fontSize, engine::Color color = kText, bool bold = true,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A big bold title with a soft shadow under it.
engine::Text* AddTitle(engine::GameObject& parent, std::string text, engine::Vector2 position, float width,
                       float fontSize = 76.0f, engine::Color color = kTitle);
// Changes a title made by AddTitle, its shadow with it.
void SetTitleText(engine::Text& title, const std::string& text);
engine::Image* AddIcon(engine::GameObject& parent, std::string name, std::string_view icon, engine::Vector2 position,
                       float size, engine::Color tint = engine::Color::White());

// A rounded button with an optional icon before its label; it shrinks a little while pressed and dims while it
// cannot be used.
engine::Button* AddButton(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size,
                          Tone tone, std::string label, std::string_view icon = {});
// A canvas group around a part of a panel, so it can be switched off for use as a whole.
engine::CanvasGroup* AddGroup(engine::GameObject& object);

}  // namespace panel
}  // namespace game
