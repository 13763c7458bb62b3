#pragma once

#include "engine/audio/AudioClip.h"
#include "game/art/SoundLibrary.h"

// The recipes behind SoundLibrary, grouped by kind over a few source files.
namespace game::sounds {

// Any of the Shot* ids.
engine::ClipHandle Shot(SoundId id);
engine::ClipHandle Reload();

engine::ClipHandle GlassBreak();
engine::ClipHandle WoodHit();
engine::ClipHandle MetalPing();
engine::ClipHandle Explosion();
engine::ClipHandle Cheers();

engine::ClipHandle Coins();
engine::ClipHandle ButtonForward();
engine::ClipHandle ButtonBack();
engine::ClipHandle TimerTick();
engine::ClipHandle UnlockJingle();
engine::ClipHandle WinJingle();
engine::ClipHandle FailJingle();

engine::ClipHandle MusicLoop();

}  // namespace game::sounds
