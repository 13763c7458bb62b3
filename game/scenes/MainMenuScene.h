#pragma once

namespace game {

// The main-menu scene. Until the menu itself lands it holds a placeholder
// screen that says so.
void BuildMainMenuScene();

}  // namespace game
