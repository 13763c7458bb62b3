/*
 * Decides which store the game gets for a save file. A successful open gives the SQLite store; a
 * damaged file is renamed and the open tried once more; any other failure ends in a memory store.
 * The reason for a failure travels as text from the step that failed to the log line.
 */
#include "engine/prefs/OpenPreferenceStore.h"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The stamp has no colons, which some file systems refuse in names, and its 16 characters fit the
// buffer easily.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Appends to the name itself, as SQLite does for its companions: "save.db" with "-wal" gives
// "save.db-wal", where the / operator would make a path inside a folder.
fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Moves the damaged file and its WAL companions to one free name. The
// companions must go too: a stale log left in place would be replayed into
// the fresh store. Returns the new name of the main file, or empty on failure.
fs::path MoveAside(const fs::path& file, std::error_code& error) {
    std::string base = ".corrupt-" + UtcStamp();
    fs::path kept = WithSuffix(file, base);
    // A second damaged file within the same second gets "-2" after the stamp. A leftover log also
    // rules a name out, since it would otherwise be paired with the wrong database.
    for (int attempt = 2; fs::exists(kept, error) || fs::exists(WithSuffix(kept, "-wal"), error); ++attempt) {
        kept = WithSuffix(file, base + "-" + std::to_string(attempt));
    }
    // The main file goes first: if it cannot be renamed, its companions have not been touched and
    // the set stays together.
    fs::rename(file, kept, error);
    if (error) {
        return {};
    }
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        fs::path from = WithSuffix(file, companion);
        std::error_code ignored;
        if (fs::exists(from, ignored)) {
            fs::rename(from, WithSuffix(kept, companion), ignored);
        }
    }
    return kept;
}

OpenedPreferenceStore InMemory(const fs::path& file, const std::string& reason) {
    Log::Warning("Cannot open the save file " + file.string() + ": " + reason + "; progress will not be saved");
    return {std::make_unique<MemoryPreferenceStore>(), false};
}

OpenedPreferenceStore Opened(SqlitePreferenceStore::Opening& opening) { return {std::move(opening.store), true}; }

OpenedPreferenceStore OpenOrFallBack(const fs::path& file) {
    std::error_code error;
    // A bare file name has no parent, and so no folder to create.
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            return InMemory(file, "cannot create its folder: " + error.message());
        }
    }
    using Status = SqlitePreferenceStore::OpenStatus;
    SqlitePreferenceStore::Opening opening = SqlitePreferenceStore::Open(file);
    if (opening.status == Status::Opened) {
        return Opened(opening);
    }
    // Unavailable says nothing against the file, which may only be locked or unreadable, so it
    // stays where it is.
    if (opening.status == Status::Unavailable) {
        return InMemory(file, opening.reason);
    }

    // The failed Open has already let go of its database handle, so the file is closed before it
    // is renamed.
    fs::path kept = MoveAside(file, error);
    if (kept.empty()) {
        return InMemory(file, "it is damaged (" + opening.reason + ") and cannot be moved aside: " + error.message());
    }
    Log::Warning("Save file " + file.filename().string() + " was damaged (" + opening.reason + "); kept it as " +
                 kept.filename().string() + " and started fresh");
    // Tried only once more, so a location that keeps failing ends in memory instead of a loop of
    // renames.
    opening = SqlitePreferenceStore::Open(file);
    if (opening.status == Status::Opened) {
        return Opened(opening);
    }
    return InMemory(file, opening.reason);
}

}  // namespace

// Building paths and strings can throw even where error codes are used, so exceptions are turned
// into the memory fallback here.
OpenedPreferenceStore OpenPreferenceStore(const fs::path& file) {
    try {
        return OpenOrFallBack(file);
    } catch (const std::exception& error) {
        return InMemory(file, error.what());
    } catch (...) {
        return {std::make_unique<MemoryPreferenceStore>(), false};
    }
}

}  // namespace engine
