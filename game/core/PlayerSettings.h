#pragma once

#include <string_view>

namespace game {

// The player's own settings that the menu and the level pause panel both change: the graphics level and the
// mute switches of the music and the sound.
namespace PlayerSettings {

// Stored in "Graphics" as the position of its choice: 0 low, 1 medium, 2 high.
inline constexpr int kGraphicsLevels = 3;
inline constexpr int kGraphicsHigh = kGraphicsLevels - 1;

// The stored choice; a save without one (a fresh install) or with one out of range reads high.
int StoredGraphics();
// Stores `level` and has the renderer draw at it from the next frame on.
void ChooseGraphics(int level);
// What start-up does: the renderer draws at the stored choice.
void ApplyStoredGraphics();

// The music ("BGMVolume") or the sound ("SoundVolume") at 0, the volume it had kept aside.
void Mute(std::string_view volumeKey);
// Back to the volume kept when it was muted; full volume when none was kept (muted with its slider at 0).
void Unmute(std::string_view volumeKey);

}  // namespace PlayerSettings
}  // namespace game
