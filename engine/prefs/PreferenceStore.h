#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceEntry.h"

namespace engine {

// The player's saved state: a flat key-value store of ints, floats and
// strings, the way a phone's preferences API behaves. Keys are case-sensitive
// and hold one value each; writing a key with another type replaces both value
// and type. Reads never fail: an absent key, or one that holds another type,
// gives the caller's `absent` value. Used from the main thread only.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    virtual int GetInt(std::string_view key, int absent = 0) const = 0;
    virtual float GetFloat(std::string_view key, float absent = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view absent = "") const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // The writes between BeginTransaction and its CommitTransaction are kept
    // together: they outlive the process all of them or none, so a payout and
    // what it pays for are never saved apart. Reads see each write at once.
    // Transactions nest; only the outermost commit writes. PreferenceTransaction
    // pairs the two calls for a scope.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;

    // Every key, sorted by key.
    virtual std::vector<PreferenceEntry> Entries() const = 0;
    // False when nothing written here will outlive the process.
    virtual bool IsPersistent() const = 0;

protected:
    PreferenceStore() = default;
};

}  // namespace engine
