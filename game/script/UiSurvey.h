#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Selectable;
}  // namespace engine

namespace game {

// A button as a player sees it this frame: anything a click works, a switch as well as a push button.
struct SeenButton {
    engine::Ref<engine::Selectable> control;
    // Its visible texts in drawing order, each as plain text with its spaces and breaks made single spaces.
    std::vector<std::string> texts;
    std::string name;
    bool interactable = false;
    // The middle of the part of it on screen, in window pixels: where a finger would press it.
    engine::Vector2 centre;
    // Whether a press there reaches it, rather than a panel or a cover lying over it.
    bool reachable = false;

    // The texts joined by spaces.
    std::string Label() const;
    // Whether `label` is its label, one of its texts or its object's name, ignoring case.
    bool Matches(std::string_view label) const;
};

// What the active canvases show: their visible buttons and texts. Visible means active, drawn with some opacity
// and at least partly inside the window and every clip above it.
class UiSurvey {
public:
    // Back to front, in drawing order.
    static std::vector<SeenButton> Buttons();
    // Whether some visible text contains `needle`, ignoring case.
    static bool ShowsText(std::string_view needle);
};

}  // namespace game
