/*
 * Hands out synthesised clips by id, building a clip at its first request and keeping the handle
 * for later ones. Get and the background worker that PrepareAll starts go through one shared
 * cache, whose per-clip flags settle who builds and who waits. Build only picks the recipe, and
 * the recipe for shots calls back into Name for its label.
 */
#include "game/art/SoundLibrary.h"

#include <array>
#include <mutex>
#include <thread>

#include "engine/platform/ThreadPriority.h"
#include "game/art/SoundRecipes.h"

namespace game {
namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(SoundId::Count);

// Indexed by SoundId, so the order must follow the enum. A name too many fails to compile, but one
// too few just leaves an empty name at the end.
constexpr std::array<std::string_view, kCount> kNames = {
    "ShotHandgun",         "ShotRevolver", "ShotBlaster", "ShotAssaultRifle", "ShotSmg",   "ShotShotgun", "ShotSniper",
    "ShotHeavyMachineGun", "Reload",       "GlassBreak",  "WoodHit",          "MetalPing", "Explosion",   "Coins",
    "ButtonForward",       "ButtonBack",   "TimerTick",   "UnlockJingle",     "WinJingle", "FailJingle",  "Cheers",
    "MusicLoop",
};

// Each clip is made once, by whoever asks first; asking for one clip never waits for the making of another.
struct Cache {
    std::array<std::once_flag, kCount> made;
    std::array<engine::ClipHandle, kCount> clips;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The thread that makes every clip ahead of need; joined at exit, before the cache it fills goes away.
struct Preparation {
    std::thread worker;
    ~Preparation() {
        // Not joinable if no thread was ever started. Destroying a thread that is still joinable
        // would end the program, so exit waits here until the worker has gone through its
        // remaining clips.
        if (worker.joinable()) {
            worker.join();
        }
    }
};

}  // namespace

engine::ClipHandle SoundLibrary::Get(SoundId id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= kCount) {
        return nullptr;
    }
    Cache& cache = TheCache();
    // Callers after the same clip block here until its one build is done, and then see the
    // finished handle without a lock. If Build throws, the flag stays unset and the next caller
    // tries again.
    std::call_once(cache.made[index], [&] { cache.clips[index] = Build(id); });
    return cache.clips[index];
}

void SoundLibrary::PrepareAll() {
    // Constructs the cache before the static below. Statics are destroyed in reverse order, so the
    // worker is joined while the cache still exists.
    TheCache();
    static Preparation preparation;
    static std::once_flag started;
    // Later calls do nothing; assigning a new thread over one still joinable would end the
    // program.
    std::call_once(started, [] {
        preparation.worker = std::thread([] {
            engine::LowerThisThreadsPriority();
            for (std::size_t index = 0; index < kCount; ++index) {
                Get(static_cast<SoundId>(index));
            }
        });
    });
}

engine::ClipHandle SoundLibrary::Build(SoundId id) {
    switch (id) {
        case SoundId::ShotHandgun:
        case SoundId::ShotRevolver:
        case SoundId::ShotBlaster:
        case SoundId::ShotAssaultRifle:
        case SoundId::ShotSmg:
        case SoundId::ShotShotgun:
        case SoundId::ShotSniper:
        case SoundId::ShotHeavyMachineGun:
            return sounds::Shot(id);
        case SoundId::Reload:
            return sounds::Reload();
        case SoundId::GlassBreak:
            return sounds::GlassBreak();
        case SoundId::WoodHit:
            return sounds::WoodHit();
        case SoundId::MetalPing:
            return sounds::MetalPing();
        case SoundId::Explosion:
            return sounds::Explosion();
        case SoundId::Coins:
            return sounds::Coins();
        case SoundId::ButtonForward:
            return sounds::ButtonForward();
        case SoundId::ButtonBack:
            return sounds::ButtonBack();
        case SoundId::TimerTick:
            return sounds::TimerTick();
        case SoundId::UnlockJingle:
            return sounds::UnlockJingle();
        case SoundId::WinJingle:
            return sounds::WinJingle();
        case SoundId::FailJingle:
            return sounds::FailJingle();
        case SoundId::Cheers:
            return sounds::Cheers();
        case SoundId::MusicLoop:
            return sounds::MusicLoop();
        case SoundId::Count:
            break;
    }
    // Reached for Count and for values outside the enum. The switch has no default, so a compiler
    // can warn about an id without a recipe.
    return nullptr;
}

// The view points at a string literal and stays valid for the whole run; an id out of range gives
// an empty one.
std::string_view SoundLibrary::Name(SoundId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kCount ? kNames[index] : std::string_view();
}

SoundId SoundLibrary::ShotFor(GunNames gun) {
    switch (gun) {
        case GunNames::Pistol:
            return SoundId::ShotHandgun;
        case GunNames::Revolver:
            return SoundId::ShotRevolver;
        case GunNames::Blaster:
            return SoundId::ShotBlaster;
        case GunNames::Carbine:
        case GunNames::CQ16:
        case GunNames::ScarL:
            return SoundId::ShotAssaultRifle;
        case GunNames::PDR:
            return SoundId::ShotSmg;
        case GunNames::Shotgun:
            return SoundId::ShotShotgun;
        case GunNames::Sniper:
            return SoundId::ShotSniper;
        case GunNames::HMG:
            return SoundId::ShotHeavyMachineGun;
    }
    return SoundId::ShotHandgun;
}

}  // namespace game
