#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The save file: one SQLite database in WAL mode. Every row is loaded at open,
// so reads are served from memory; every write outside a transaction is its
// own, and is on disk (safe from a crash of the game) when the call returns.
// Inside one, writes wait for the outermost commit, which saves them in one
// SQLite transaction. A write that fails keeps the value in memory (a failed
// transaction: all its values), says so once in the log, and the game carries
// on.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    enum class OpenStatus {
        Opened,
        Damaged,      // the file is there but is not a store we can use
        Unavailable,  // the file cannot be created, opened or written
    };
    struct Opening {
        std::unique_ptr<SqlitePreferenceStore> store;  // set only when Opened
        OpenStatus status = OpenStatus::Unavailable;
        std::string reason;
    };

    // Never throws. Leaves the file untouched unless it is a usable store.
    static Opening Open(const std::filesystem::path& file);

    ~SqlitePreferenceStore() override;

    int GetInt(std::string_view key, int absent = 0) const override;
    float GetFloat(std::string_view key, float absent = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view absent = "") const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void BeginTransaction() override;
    void CommitTransaction() override;

    std::vector<PreferenceEntry> Entries() const override;
    bool IsPersistent() const override { return true; }

private:
    struct Impl;
    explicit SqlitePreferenceStore(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
