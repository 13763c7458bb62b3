#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The offer of a rewarded video in the middle of a level (more auto-shots
// when they run out): what it gives and a button to watch it, or close.
void BuildRewardedVideoPanel(engine::GameObject& root);

}  // namespace game
