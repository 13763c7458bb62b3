#pragma once

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// The small motions of the play screen, driven by the level's animation flags.
namespace hud {

// A counter that pops on the trigger "UpdateScore".
engine::Animator* AddCounterPop(engine::GameObject& counter);
// A shot's score that springs up on the trigger "show", rises and fades away.
engine::Animator* AddScoreBubble(engine::GameObject& bubble);
// The level title that slides down into view while the flag "show" is set.
engine::Animator* AddTitleSlide(engine::GameObject& title);

}  // namespace hud
}  // namespace game
