#pragma once

#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The process-wide current store. The game reads and writes preferences from
// everywhere, as it would through a phone's preferences API, so it reaches the
// store here instead of passing it down. Main thread only.
class Preferences {
public:
    // The current store; an in-memory one until Use() sets another.
    static PreferenceStore& Get();
    // Makes `store` current; null goes back to a fresh in-memory store.
    static void Use(std::unique_ptr<PreferenceStore> store);
    // Drops the current store, so the next test starts from an empty one.
    static void Reset();

private:
    static std::unique_ptr<PreferenceStore>& Current();
};

}  // namespace engine
