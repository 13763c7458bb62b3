#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

struct OpenedPreferenceStore {
    std::unique_ptr<PreferenceStore> store;  // never null
    bool persistent = false;
};

// Opens (or creates) the save file at `file`, creating missing folders. A file
// that is not a usable store is kept beside it as `<name>.corrupt-<UTC time>`
// and a fresh store takes its place. When the location cannot hold a save file
// at all, the game still gets a working in-memory store, with persistent =
// false. Each of these is reported by one log line; this never throws.
OpenedPreferenceStore OpenPreferenceStore(const std::filesystem::path& file);

}  // namespace engine
