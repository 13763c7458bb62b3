#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {

// STRICT with a value of type ANY keeps each value exactly as it was bound (an
// int stays an INTEGER, a float a REAL); the type column says which getter may
// read it, so a float of 1.0 never turns into the int 1.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value ANY NOT NULL"
    ") STRICT, WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// Another process (the `prefs` command) may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 2000;

using OpenStatus = SqlitePreferenceStore::OpenStatus;

std::string Describe(sqlite3* db, int code) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    int systemError = db ? sqlite3_system_errno(db) : 0;
    if (systemError != 0) {
        reason += " (";
        reason += std::strerror(systemError);
        reason += ")";
    }
    return reason;
}

// Only a file that SQLite itself calls damaged, or whose layout we cannot use,
// may be moved aside; anything else (permissions, a full disk, a lock held by
// another process) says nothing about the file and must leave it alone.
OpenStatus Classify(int code, bool layoutStep) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return OpenStatus::Damaged;
        case SQLITE_ERROR:
        case SQLITE_MISMATCH:
        case SQLITE_CONSTRAINT:
        case SQLITE_SCHEMA:
            return layoutStep ? OpenStatus::Damaged : OpenStatus::Unavailable;
        default:
            return OpenStatus::Unavailable;
    }
}

// A default string_view may carry a null pointer, which SQLite would bind as
// NULL rather than as empty text.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string_view ColumnText(sqlite3_stmt* statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, index)))
                : std::string_view();
}

// SQLite turns a NaN into NULL, so NaN is kept as the text "nan".
float ColumnFloat(sqlite3_stmt* statement, int index) {
    if (sqlite3_column_type(statement, index) == SQLITE_TEXT) {
        return std::strtof(std::string(ColumnText(statement, index)).c_str(), nullptr);
    }
    return static_cast<float>(sqlite3_column_double(statement, index));
}

int ClampToInt(sqlite3_int64 value) {
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// SQLite removes the -wal and -shm beside a file it cannot read when it lets
// go of it, and those may hold the player's latest saves. A file that does not
// even start like a database is therefore rejected before SQLite sees it.
bool StartsLikeADatabase(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0) {
        return true;  // missing or empty: SQLite creates a store; anything else it reports itself
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return true;
    }
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    return in.gcount() == sizeof header && std::memcmp(header, kMagic, sizeof kMagic) == 0;
}

bool HasLog(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code error;
    return std::filesystem::is_regular_file(log, error) && std::filesystem::file_size(log, error) > 0;
}

}  // namespace

struct SqlitePreferenceStore::Impl {
    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    MemoryPreferenceStore cache;
    bool failureReported = false;

    // What a write saves: a value, or nothing for a deleted key.
    using Value = std::variant<std::monostate, int, float, std::string>;
    struct Write {
        std::string key;
        Value value;
    };
    // Open transactions, and the writes they hold back until the outermost one commits. A delete-all drops the
    // writes before it, so only a flag stands for it.
    int transactionDepth = 0;
    std::vector<Write> pending;
    bool pendingDeleteAll = false;

    ~Impl() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_finalize(removeAll);
        sqlite3_close_v2(db);
    }

    // Runs `sql` to the end; the first row of a one-value pragma lands in `firstRow`.
    int Execute(const char* sql, std::string* firstRow = nullptr) {
        return ForEachRow(sql, [firstRow](sqlite3_stmt* row) {
            if (firstRow && firstRow->empty()) {
                *firstRow = ColumnText(row, 0);
            }
        });
    }

    // Leaves `why` empty when the file holds nothing but our own table (or
    // nothing at all: a new store); otherwise says why it is not ours. Reads
    // only: a file of another program, or of a version with another layout,
    // is never written to.
    int CheckLayout(std::string& why) {
        std::vector<std::string> tables;
        int code = ForEachRow("SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                              [&](sqlite3_stmt* row) { tables.emplace_back(ColumnText(row, 0)); });
        if (code != SQLITE_OK || tables.empty()) {
            return code;
        }
        if (tables != std::vector<std::string>{"prefs"}) {
            std::sort(tables.begin(), tables.end());
            why = "it holds tables of another program:";
            for (const std::string& name : tables) {
                why += " " + name;
            }
            return SQLITE_OK;
        }
        std::string columns;
        code = ForEachRow("SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid", [&](sqlite3_stmt* row) {
            columns += std::string(ColumnText(row, 0)) + " " + std::string(ColumnText(row, 1)) + " " +
                       std::to_string(sqlite3_column_int(row, 2)) + ";";
        });
        if (code == SQLITE_OK && columns != "key TEXT 1;type TEXT 0;value ANY 0;") {
            why = "its prefs table has another layout";
        }
        return code;
    }

    template <typename OnRow>
    int ForEachRow(const char* sql, OnRow onRow) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        while (code == SQLITE_OK || code == SQLITE_ROW) {
            code = sqlite3_step(statement);
            if (code == SQLITE_ROW) {
                onRow(statement);
            }
        }
        sqlite3_finalize(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    int Prepare(const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    }

    int Load() {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(db, kSelectAll, -1, &statement, nullptr);
        while (code == SQLITE_OK || code == SQLITE_ROW) {
            code = sqlite3_step(statement);
            if (code != SQLITE_ROW)
                break;
            std::string_view key = ColumnText(statement, 0);
            std::string_view type = ColumnText(statement, 1);
            if (type == "int") {
                cache.SetInt(key, ClampToInt(sqlite3_column_int64(statement, 2)));
            } else if (type == "float") {
                cache.SetFloat(key, ColumnFloat(statement, 2));
            } else {
                cache.SetString(key, ColumnText(statement, 2));
            }
        }
        sqlite3_finalize(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    // Steps a bound statement to its end and readies it for the next use.
    int Step(sqlite3_stmt* statement) {
        int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    void ReportFailure(int code) {
        if (code != SQLITE_OK && !failureReported) {
            failureReported = true;
            Log::Error("Cannot write the save file " + file.string() + ": " + Describe(db, code) +
                       "; progress is kept only until the game closes");
        }
    }

    int Save(const Write& write) {
        sqlite3_stmt* statement = upsert;
        if (std::holds_alternative<std::monostate>(write.value)) {
            statement = remove;
            BindText(statement, 1, write.key);
        } else if (const int* number = std::get_if<int>(&write.value)) {
            BindUpsert(write.key, PreferenceType::Int);
            sqlite3_bind_int(statement, 3, *number);
        } else if (const float* real = std::get_if<float>(&write.value)) {
            BindUpsert(write.key, PreferenceType::Float);
            // float -> double -> float is exact, so the value reads back bit for bit.
            if (std::isnan(*real)) {
                BindText(statement, 3, "nan");
            } else {
                sqlite3_bind_double(statement, 3, static_cast<double>(*real));
            }
        } else {
            BindUpsert(write.key, PreferenceType::String);
            BindText(statement, 3, std::get<std::string>(write.value));
        }
        return Step(statement);
    }

    void BindUpsert(std::string_view key, PreferenceType type) {
        BindText(upsert, 1, key);
        BindText(upsert, 2, PreferenceTypeName(type));
    }

    // Saves at once outside a transaction; inside one, holds it back for the commit.
    void Put(std::string_view key, Value value) {
        Write write{std::string(key), std::move(value)};
        if (transactionDepth > 0) {
            pending.push_back(std::move(write));
        } else {
            ReportFailure(Save(write));
        }
    }

    // All the held-back writes in one SQLite transaction; when any of them fails, none is kept.
    void SavePending() {
        int code = Execute("BEGIN IMMEDIATE");
        if (code == SQLITE_OK && pendingDeleteAll) {
            code = Step(removeAll);
        }
        for (const Write& write : pending) {
            if (code != SQLITE_OK)
                break;
            code = Save(write);
        }
        if (code == SQLITE_OK) {
            code = Execute("COMMIT");
        }
        if (code != SQLITE_OK) {
            ReportFailure(code);
            Execute("ROLLBACK");  // fails harmlessly when SQLite has already rolled back
        }
        pending.clear();
        pendingDeleteAll = false;
    }
};

SqlitePreferenceStore::Opening SqlitePreferenceStore::Open(const std::filesystem::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    Opening opening;
    // A log left beside the file holds writes the file itself does not, and
    // closing would fold them in: a file we turn down stays exactly as it
    // was, its log beside it.
    const bool keepLog = HasLog(file);
    auto fail = [&](int code, bool layoutStep, std::string reason = {}) {
        if (keepLog && impl->db) {
            sqlite3_db_config(impl->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        opening.status = Classify(code, layoutStep);
        opening.reason = reason.empty() ? Describe(impl->db, code) : std::move(reason);
        return std::move(opening);
    };

    if (!StartsLikeADatabase(file)) {
        opening.status = OpenStatus::Damaged;
        opening.reason = "not a database";
        return opening;
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (int code = sqlite3_open_v2(file.c_str(), &impl->db, flags, nullptr); code != SQLITE_OK) {
        return fail(code, false);
    }
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, kBusyTimeoutMs);

    // A truncated file can look fine until a missing page is read; check the
    // whole (small) file now rather than losing a write later.
    std::string check;
    if (int code = impl->Execute("PRAGMA quick_check", &check); code != SQLITE_OK) {
        return fail(code, false);
    }
    if (check != "ok") {
        return fail(SQLITE_CORRUPT, false, "integrity check failed: " + check);
    }
    std::string foreign;
    if (int code = impl->CheckLayout(foreign); code != SQLITE_OK) {
        return fail(code, false);
    }
    if (!foreign.empty()) {
        return fail(SQLITE_CORRUPT, false, foreign);
    }
    std::string mode;
    if (int code = impl->Execute("PRAGMA journal_mode=WAL", &mode); code != SQLITE_OK) {
        return fail(code, false);
    }
    if (mode != "wal") {
        return fail(SQLITE_CANTOPEN, false, "cannot use a write-ahead log here (journal mode " + mode + ")");
    }
    // WAL's default of FULL syncs on every commit; NORMAL still survives a crash
    // of the game, which is what a save needs, at a fraction of the cost.
    if (int code = impl->Execute("PRAGMA synchronous=NORMAL"); code != SQLITE_OK) {
        return fail(code, false);
    }
    if (int code = impl->Execute(kCreateTable); code != SQLITE_OK)
        return fail(code, true);
    if (int code = impl->Prepare(kUpsert, &impl->upsert); code != SQLITE_OK)
        return fail(code, true);
    if (int code = impl->Prepare(kDelete, &impl->remove); code != SQLITE_OK)
        return fail(code, true);
    if (int code = impl->Prepare(kDeleteAll, &impl->removeAll); code != SQLITE_OK)
        return fail(code, true);
    if (int code = impl->Load(); code != SQLITE_OK)
        return fail(code, true);

    opening.status = OpenStatus::Opened;
    opening.store.reset(new SqlitePreferenceStore(std::move(impl)));
    return opening;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

int SqlitePreferenceStore::GetInt(std::string_view key, int absent) const { return impl_->cache.GetInt(key, absent); }

float SqlitePreferenceStore::GetFloat(std::string_view key, float absent) const {
    return impl_->cache.GetFloat(key, absent);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view absent) const {
    return impl_->cache.GetString(key, absent);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return impl_->cache.HasKey(key); }

std::vector<PreferenceEntry> SqlitePreferenceStore::Entries() const { return impl_->cache.Entries(); }

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    impl_->cache.SetInt(key, value);
    impl_->Put(key, value);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    impl_->cache.SetFloat(key, value);
    impl_->Put(key, value);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    impl_->cache.SetString(key, value);
    impl_->Put(key, std::string(value));
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    impl_->cache.DeleteKey(key);
    impl_->Put(key, std::monostate{});
}

void SqlitePreferenceStore::DeleteAll() {
    impl_->cache.DeleteAll();
    if (impl_->transactionDepth > 0) {
        impl_->pending.clear();
        impl_->pendingDeleteAll = true;
    } else {
        impl_->ReportFailure(impl_->Step(impl_->removeAll));
    }
}

void SqlitePreferenceStore::BeginTransaction() { ++impl_->transactionDepth; }

void SqlitePreferenceStore::CommitTransaction() {
    if (impl_->transactionDepth == 0 || --impl_->transactionDepth > 0) {
        return;
    }
    if (!impl_->pending.empty() || impl_->pendingDeleteAll) {
        impl_->SavePending();
    }
}

}  // namespace engine
