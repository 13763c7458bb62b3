#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

// A store in memory that remembers which keys went to the save file together: a write outside a transaction is
// a save of its own, the writes of a transaction one save when its outermost commit ends it.
class RecordingPreferenceStore final : public PreferenceStore {
public:
    using Keys = std::set<std::string>;
    std::vector<Keys> saves;

    int GetInt(std::string_view key, int absent = 0) const override { return values_.GetInt(key, absent); }
    float GetFloat(std::string_view key, float absent = 0.0f) const override { return values_.GetFloat(key, absent); }
    std::string GetString(std::string_view key, std::string_view absent = "") const override {
        return values_.GetString(key, absent);
    }

    void SetInt(std::string_view key, int value) override {
        Saved(key, [&] { values_.SetInt(key, value); });
    }
    void SetFloat(std::string_view key, float value) override {
        Saved(key, [&] { values_.SetFloat(key, value); });
    }
    void SetString(std::string_view key, std::string_view value) override {
        Saved(key, [&] { values_.SetString(key, value); });
    }

    bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
    void DeleteKey(std::string_view key) override {
        Saved(key, [&] { values_.DeleteKey(key); });
    }
    void DeleteAll() override {
        Saved("*", [&] { values_.DeleteAll(); });
    }

    void BeginTransaction() override {
        if (depth_++ == 0) {
            saves.emplace_back();
        }
    }
    void CommitTransaction() override { --depth_; }

    std::vector<PreferenceEntry> Entries() const override { return values_.Entries(); }
    bool IsPersistent() const override { return true; }

private:
    template <typename Write>
    void Saved(std::string_view key, Write write) {
        write();
        if (depth_ == 0) {
            saves.emplace_back();
        }
        saves.back().emplace(key);
    }

    MemoryPreferenceStore values_;
    int depth_ = 0;
};

}  // namespace engine
