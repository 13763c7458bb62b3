/*
 * Turns by Direction times speed for each second of game time, so slowed time slows it.
 */
#include "game/panels/level/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Spinner::Update() { GetTransform().Rotate(Direction * (engine::Time::DeltaTime() * static_cast<float>(speed))); }

}  // namespace game
