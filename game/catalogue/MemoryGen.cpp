/*
 * Destroys the object in LevelGo three seconds after StartLoad, by way of a delayed call to
 * reload.
 */
#include "game/catalogue/MemoryGen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {
constexpr float kReloadDelay = 3.0f;
}

// StartLoad asks for the method by this string, so the two must stay the same.
MemoryGen::MemoryGen() { BindMethod("reload", &MemoryGen::reload); }

void MemoryGen::StartLoad() { Invoke("reload", kReloadDelay); }

void MemoryGen::reload() {
    if (engine::GameObject* level = LevelGo.Get()) {
        engine::Destroy(level);
    }
}

}  // namespace game
