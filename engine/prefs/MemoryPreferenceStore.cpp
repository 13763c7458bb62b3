/*
 * Keeps typed values in a sorted map of variants. The getters share Find, which yields a pointer
 * only when both key and type match, and otherwise return the caller's default. The setters share
 * Put, which replaces the value together with its type.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <utility>

namespace engine {

// The pointer leads into the map and holds only until that key is written or erased, so the
// getters copy from it at once. Types are not converted: a key set to the int 1 gives null for
// float.
template <typename T>
const T* MemoryPreferenceStore::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int MemoryPreferenceStore::GetInt(std::string_view key, int absent) const {
    const int* value = Find<int>(key);
    return value ? *value : absent;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float absent) const {
    const float* value = Find<float>(key);
    return value ? *value : absent;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view absent) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(absent);
}

// Looks up first so that a key string is built only for a new key.
void MemoryPreferenceStore::Put(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Erases through the iterator because erasing by key would need a std::string; an absent key is no
// error.
void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
}

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

// The map iterates in key order, which gives the sorted result that PreferenceStore promises.
std::vector<PreferenceEntry> MemoryPreferenceStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            entries.push_back({key, PreferenceType::Int, std::to_string(*number)});
        } else if (const float* real = std::get_if<float>(&value)) {
            entries.push_back({key, PreferenceType::Float, FormatPreferenceFloat(*real)});
        } else {
            entries.push_back({key, PreferenceType::String, std::get<std::string>(value)});
        }
    }
    return entries;
}

}  // namespace engine
