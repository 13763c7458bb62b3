#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MainMenuControl;

// Puts the guided first run into a built menu: the tutorial's component beside the controller, a canvas group on
// each panel it dims and on each control it keeps usable, its hints beside those controls and its SKIP button.
// Everything is built in its tutorial-free state; the tutorial's first frame decides what shows.
void BuildMenuTutorial(engine::GameObject& canvas, engine::GameObject& brain, MainMenuControl& control);

}  // namespace game
