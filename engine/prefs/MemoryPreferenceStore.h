#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Keeps everything in memory: the store of tests, the fallback when the save
// file cannot be opened, and the read cache of the file store.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;

    int GetInt(std::string_view key, int absent = 0) const override;
    float GetFloat(std::string_view key, float absent = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view absent = "") const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Every write is already all there is to keep, so there is nothing to group.
    void BeginTransaction() override {}
    void CommitTransaction() override {}

    std::vector<PreferenceEntry> Entries() const override;
    bool IsPersistent() const override { return false; }

private:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    // std::less<> lets lookups take a string_view without building a string.
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
