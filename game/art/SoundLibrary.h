#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/core/GunNames.h"

namespace game {

// Every sound the game plays. All are synthesised from code.
enum class SoundId {
    ShotHandgun,
    ShotRevolver,
    ShotBlaster,
    ShotAssaultRifle,
    ShotSmg,
    ShotShotgun,
    ShotSniper,
    ShotHeavyMachineGun,
    Reload,
    GlassBreak,
    WoodHit,
    MetalPing,
    Explosion,
    Coins,
    ButtonForward,
    ButtonBack,
    TimerTick,
    UnlockJingle,
    WinJingle,
    FailJingle,
    Cheers,
    MusicLoop,
    Count,
};

// The game's clips, each made once on first use and shared after that.
// The making is seeded, so a clip is the same on every run and machine.
class SoundLibrary {
public:
    static engine::ClipHandle Get(SoundId id);
    // Starts making every clip on a thread of its own, so that no level or menu waits for its sounds later;
    // the start-up screen calls it while it waits anyway.
    static void PrepareAll();
    // A freshly made clip, bypassing the cache.
    static engine::ClipHandle Build(SoundId id);
    static std::string_view Name(SoundId id);
    // The shot sound of a gun's family.
    static SoundId ShotFor(GunNames gun);
};

}  // namespace game
