#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MainMenuControl;

// The matches panel over the mode panel: the four difficulties (buttons MatchEasy, MatchMedium, MatchHard and
// MatchExpert) with their fees and prizes, the not-enough-coins notice, the avatar panel and the rival search.
engine::GameObject* BuildMatchesPanel(engine::GameObject& canvas, MainMenuControl& control);

}  // namespace game
