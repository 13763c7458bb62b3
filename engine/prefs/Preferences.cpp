/*
 * Owns the current store in a function-local static, built on first use.
 */
#include "engine/prefs/Preferences.h"

#include <utility>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

std::unique_ptr<PreferenceStore>& Preferences::Current() {
    static std::unique_ptr<PreferenceStore> current;
    return current;
}

// Creates the memory store lazily. The reference holds only until Use or Reset, which destroy the
// store behind it.
PreferenceStore& Preferences::Get() {
    std::unique_ptr<PreferenceStore>& current = Current();
    if (!current) {
        current = std::make_unique<MemoryPreferenceStore>();
    }
    return *current;
}

void Preferences::Use(std::unique_ptr<PreferenceStore> store) { Current() = std::move(store); }

void Preferences::Reset() { Current().reset(); }

}  // namespace engine
