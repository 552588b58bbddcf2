/*
 * Stores preferences as rows of one SQLite table and gets them back even from a file that is
 * damaged or cannot be written. Opening tries a normal read-write open first, then either moves a
 * damaged file away and copies its rows into a new one, or falls back to reading without write
 * access. The caller's maps receive the rows, and raw copies wait in a member until it is known
 * whether a new file needs them. Saving applies a whole batch in one transaction and reports a
 * lock held elsewhere apart from other failures. A null connection means that nothing can be
 * written until a reopen succeeds.
 */
#include "platform/io/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"

namespace sk {

// A row as the file holds it, whatever its type: carried into a new file unchanged.
struct PrefsDatabase::RawRow {
    std::string key;
    // Both pointers are owned copies made by sqlite3_value_dup, so they outlive the statement they
    // came from. The destructor frees them, which is why a row is held through a unique_ptr and
    // not copied.
    sqlite3_value* type = nullptr;
    sqlite3_value* value = nullptr;
    ~RawRow() {
        sqlite3_value_free(type);
        sqlite3_value_free(value);
    }
};

namespace {

constexpr int kOpenWaitMs = 1000;  // start-up only: another process may be checkpointing

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Extended result codes keep the primary code in their low byte, so the mask catches the variants
// too: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) { return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT; }

bool IsBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// SQL NULL comes back as a null pointer and is turned into an empty string here.
std::string Text(sqlite3_stmt* st, int column) {
    const unsigned char* t = sqlite3_column_text(st, column);
    return t ? reinterpret_cast<const char*>(t) : "";
}

}  // namespace

PrefsDatabase::PrefsDatabase() = default;
// Defined here and not in the header because destroying the unique_ptrs in salvaged_ needs the
// full definition of RawRow.
PrefsDatabase::~PrefsDatabase() { Close(); }

// sqlite3_close refuses to close while statements are still open, so every method here finalizes
// its statements before it returns. Setting db_ to null is what makes writable() report false.
void PrefsDatabase::CloseConnection() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void PrefsDatabase::Close() {
    CloseConnection();
    salvaged_.clear();
}

// The timeout belongs to the connection, so it has to be set again after each open; without a
// connection the call does nothing.
void PrefsDatabase::SetBusyWait(int milliseconds) {
    if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

// Compares column names as a set, so their order in the table does not matter but an extra or
// missing column does. The key must also be the primary key, since INSERT OR REPLACE relies on
// that to replace a row instead of adding a second one.
bool PrefsDatabase::SchemaIsOurs(std::string& why) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &st, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    std::set<std::string> columns;
    bool keyIsPrimary = false;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string name = Text(st, 0);
        columns.insert(name);
        if (name == "key" && sqlite3_column_int(st, 1) == 1) keyIsPrimary = true;
    }
    sqlite3_finalize(st);
    // No table at all is an empty store (a read-only file that never had one).
    if (columns.empty()) return true;
    if (columns != std::set<std::string>{"key", "type", "value"} || !keyIsPrimary) {
        why = "its table \"prefs\" has another shape";
        return false;
    }
    return true;
}

// Sorts each row into `values` or `kept` and also adds a raw copy to salvaged_. On an error midway
// it returns false, but the rows read so far stay in all three, which is what a salvage works
// from.
bool PrefsDatabase::ReadRows(std::map<std::string, PrefValue, std::less<>>& values,
                             std::set<std::string, std::less<>>& kept, std::string& why) {
    sqlite3_stmt* st = nullptr;
    // NOT INDEXED: the rows are read from the table itself, so a damaged key index costs nothing.
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs NOT INDEXED", -1, &st, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        // A file without the table (read-only, never written) holds nothing.
        return std::string(why).rfind("no such table", 0) == 0;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // SQLite accepts NULL in a TEXT primary key, so such a row can exist.
        if (sqlite3_column_type(st, 0) == SQLITE_NULL) {
            Debug::LogError(Concat("preferences database ", path_, ": a row has no key; that row is skipped"));
            continue;
        }
        auto raw = std::make_unique<RawRow>();
        raw->key = Text(st, 0);
        // A column value is only valid until the next step, hence the copies. They are taken
        // before any text conversion, so the row keeps its original storage types.
        raw->type = sqlite3_value_dup(sqlite3_column_value(st, 1));
        raw->value = sqlite3_value_dup(sqlite3_column_value(st, 2));
        std::string type = Text(st, 1);
        int stored = sqlite3_column_type(st, 2);
        // Refers to the string inside the heap object, so it stays valid after the unique_ptr
        // moves into salvaged_.
        const std::string& key = raw->key;
        salvaged_.push_back(std::move(raw));
        if (type == "int" && stored == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st, 2);
            // An integer outside the range of int is not truncated: 2147483648 is one past
            // INT_MAX, so it falls through to the log and its key goes into `kept`.
            if (v >= INT_MIN && v <= INT_MAX) {
                values[key] = static_cast<int>(v);
                continue;
            }
        } else if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
            values[key] = static_cast<float>(sqlite3_column_double(st, 2));
            continue;
        } else if (type == "string" && (stored == SQLITE_TEXT || stored == SQLITE_NULL)) {
            values[key] = Text(st, 2);
            continue;
        }
        Debug::LogError(Concat("preferences database ", path_, ": key \"", key, "\" holds a value that is not a ",
                               type.empty() ? "known type" : type, "; the stored value is kept as it is"));
        kept.insert(key);
    }
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

// Makes one complete attempt: open, prepare, check the shape, read, verify. It starts by clearing
// the results of any earlier attempt. On Damaged, `values`, `kept` and salvaged_ may hold rows
// worth saving; on Ok, salvaged_ is empty.
PrefsDatabase::Read PrefsDatabase::TryOpen(const std::string& path, int flags,
                                           std::map<std::string, PrefValue, std::less<>>& values,
                                           std::set<std::string, std::less<>>& kept, std::string& why) {
    CloseConnection();
    salvaged_.clear();
    values.clear();
    kept.clear();
    // Chooses between the two failures. Damaged leads the caller to replace the file, while Failed
    // leaves it in place, so a missing permission or a lock must not count as damage. The
    // connection is left open here because its error code is still needed.
    auto failed = [&](bool damaged) {
        if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : "cannot open";
        return damaged || (db_ && IsDamage(sqlite3_extended_errcode(db_))) ? Read::Damaged : Read::Failed;
    };
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) return failed(false);
    sqlite3_busy_timeout(db_, kOpenWaitMs);
    // A read-only connection can neither change the journal mode nor create the table, so these
    // steps are for writable opens.
    if (flags & SQLITE_OPEN_READWRITE) {
        if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=FULL") ||
            !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT, value)"))
            return failed(false);
    }
    if (!SchemaIsOurs(why)) {
        // Rows of a table that still has our three columns are worth carrying over.
        std::string unused;
        if (!ReadRows(values, kept, unused)) salvaged_.clear();
        return Read::Damaged;
    }
    // A read that stops on a corrupt page becomes Damaged through the error code, with the rows
    // before that page already collected.
    if (!ReadRows(values, kept, why)) return failed(false);
    // The key index is only used by writes: a damaged one would fail every save to come.
    sqlite3_stmt* st = nullptr;
    std::string verdict;
    // The argument 1 ends the check at the first problem. A sound file gives the single row "ok";
    // any other text becomes the reason for the log.
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        verdict = Text(st, 0);
    sqlite3_finalize(st);
    if (verdict != "ok") {
        why = verdict.empty() ? sqlite3_errmsg(db_) : verdict;
        return Read::Damaged;
    }
    // The file stays in use, so the raw copies are no longer needed.
    salvaged_.clear();
    return Read::Ok;
}

// Renames the damaged file and builds a new one at the same path. If that fails db_ is null, which
// the caller tests, and the rows that were read still reach the game through `values` and `kept`.
void PrefsDatabase::SetAsideAndSalvage(std::map<std::string, PrefValue, std::less<>>& values,
                                       std::set<std::string, std::less<>>& kept) {
    // These moves must come before TryOpen, which clears all three containers.
    std::vector<std::unique_ptr<RawRow>> rows = std::move(salvaged_);
    auto readValues = std::move(values);
    auto readKept = std::move(kept);
    CloseConnection();
    std::error_code ec;
    std::string aside;
    // Takes the first free number, so earlier copies are not replaced: if ".unreadable-1" exists,
    // the file becomes ".unreadable-2".
    for (int n = 1;; ++n) {
        aside = Concat(path_, ".unreadable-", n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(path_, aside, ec);
    // The write-ahead log can hold committed pages that the main file lacks, so it must move
    // along, and it must not be left next to the new database. SQLite looks for it under the
    // database name plus "-wal", which the new names keep. Either file may be absent, so errors
    // are ignored.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(path_ + suffix, aside + suffix, ec);
    std::string why;
    if (TryOpen(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, values, kept, why) != Read::Ok) {
        CloseConnection();
        Debug::LogError(Concat("preferences database ", path_, " cannot be created (", why,
                               "); progress is kept in memory only"));
    } else if (!rows.empty()) {
        sqlite3_stmt* put = nullptr;
        // A single transaction covers the copy, so the new file receives all the rows or none of
        // them.
        bool ok = Exec(db_, "BEGIN IMMEDIATE") &&
                  sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1,
                                     &put, nullptr) == SQLITE_OK;
        for (size_t i = 0; ok && i < rows.size(); ++i) {
            sqlite3_bind_text(put, 1, rows[i]->key.c_str(), -1, SQLITE_TRANSIENT);
            // Binding the raw values keeps their storage types, so rows listed in `kept` are
            // carried over as well.
            sqlite3_bind_value(put, 2, rows[i]->type);
            sqlite3_bind_value(put, 3, rows[i]->value);
            ok = sqlite3_step(put) == SQLITE_DONE;
            sqlite3_reset(put);
        }
        sqlite3_finalize(put);
        if (!(ok && Exec(db_, "COMMIT"))) {
            Exec(db_, "ROLLBACK");
            Debug::LogError(Concat("preferences database ", path_, ": the readable rows could not be copied (",
                                   sqlite3_errmsg(db_), "); they stay in memory and in ", aside));
        }
    }
    // What was read is what the game plays with, carried over or not.
    values = std::move(readValues);
    kept = std::move(readKept);
    Debug::LogError(Concat("preferences database ", path_, " could not be read whole; kept it as ", aside,
                           ", carried its ", values.size() + kept.size(), " readable rows into a new one"));
}

// Damage leads to a new file, any other failure to a read-only attempt. Only Writable leaves a
// connection open; ReadOnly still fills the maps, and Unavailable leaves them empty.
PrefsDatabase::Opened PrefsDatabase::Open(const std::string& path, std::map<std::string, PrefValue, std::less<>>& values,
                                          std::set<std::string, std::less<>>& kept) {
    path_ = path;
    std::string why;
    Read read = TryOpen(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, values, kept, why);
    if (read == Read::Ok) {
        // Ends the longer wait that TryOpen set for start-up, so later writes return at once when
        // the store is locked.
        SetBusyWait(0);
        return Opened::Writable;
    }
    if (read == Read::Damaged) {
        Debug::LogError(Concat("preferences database ", path, " could not be read (", why, ")"));
        SetAsideAndSalvage(values, kept);
        SetBusyWait(0);
        return db_ ? Opened::Writable : Opened::ReadOnly;
    }
    // Out of reach for writing: read what is there, so the player keeps their progress.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // The plain read-only mode comes first because it respects locks and reads the write-ahead
        // log. The immutable mode skips both, so it can work where the log's helper files cannot
        // be created, but it may miss changes that are only in the log.
        for (const char* uri : {"?mode=ro", "?immutable=1"}) {
            std::string readWhy;
            if (TryOpen(Concat("file:", path, uri), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, values, kept, readWhy) ==
                Read::Ok) {
                // Closed although the read succeeded, so that writable() is false and Write
                // refuses until ReopenForWriting succeeds.
                CloseConnection();
                Debug::LogError(Concat("preferences database ", path, " cannot be written (", why,
                                       "); progress is read but cannot be saved"));
                return Opened::ReadOnly;
            }
        }
    }
    // A failed attempt may have left some rows behind; they are dropped so that Unavailable means
    // empty maps.
    CloseConnection();
    values.clear();
    kept.clear();
    Debug::LogError(Concat("preferences database ", path, " cannot be opened (", why, "); progress is kept in memory only"));
    return Opened::Unavailable;
}

// Opens without SQLITE_OPEN_CREATE, so a missing file is a failure and not a new empty store. It
// reads no rows; the caller goes on with what it has in memory.
bool PrefsDatabase::ReopenForWriting() {
    CloseConnection();
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        Exec(db_, "PRAGMA journal_mode=WAL") && Exec(db_, "PRAGMA synchronous=FULL") &&
        Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT, value)")) {
        SetBusyWait(0);
        return true;
    }
    CloseConnection();
    return false;
}

// Applies the batch in a fixed order: delete all, single deletes, puts, merges. A key that is both
// deleted and put therefore ends up stored. After the first failure the remaining steps are
// skipped and everything is rolled back.
PrefsDatabase::Outcome PrefsDatabase::Write(const Batch& batch) {
    Outcome out;
    if (!db_) {
        out.why = "the store is not open for writing";
        return out;
    }
    // IMMEDIATE takes the write lock at the start. A busy store shows up before any work is done,
    // and no other process can write between reading a stored value and writing its merge.
    if (!Exec(db_, "BEGIN IMMEDIATE")) {
        out.busy = IsBusy(sqlite3_extended_errcode(db_));
        out.why = sqlite3_errmsg(db_);
        return out;
    }
    bool ok = true;
    if (batch.deleteAll) ok &= Exec(db_, "DELETE FROM prefs");
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* get = nullptr;
    ok &= sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK;
    ok &= sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &put,
                             nullptr) == SQLITE_OK;
    // Only string rows are handed to a merge; a key stored as an int or a float counts as absent.
    ok &= sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1 AND type = 'string'", -1, &get, nullptr) ==
          SQLITE_OK;
    for (const std::string& k : batch.deleted) {
        if (!ok) break;
        sqlite3_bind_text(del, 1, k.c_str(), -1, SQLITE_TRANSIENT);
        ok &= sqlite3_step(del) == SQLITE_DONE;
        sqlite3_reset(del);
    }
    auto putRow = [&](const std::string& k, const PrefValue& v) {
        sqlite3_bind_text(put, 1, k.c_str(), -1, SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int>(&v)) {
            sqlite3_bind_text(put, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(put, 3, *i);
        } else if (auto* f = std::get_if<float>(&v)) {
            sqlite3_bind_text(put, 2, "float", -1, SQLITE_STATIC);
            // Widening a float to double is exact, so the cast in ReadRows gives back the same
            // float.
            sqlite3_bind_double(put, 3, *f);
        } else {
            sqlite3_bind_text(put, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(put, 3, std::get<std::string>(v).c_str(), -1, SQLITE_TRANSIENT);
        }
        ok &= sqlite3_step(put) == SQLITE_DONE;
        sqlite3_reset(put);
    };
    for (const auto& [k, v] : batch.put) {
        if (!ok) break;
        putRow(k, v);
    }
    for (const auto& [k, merge] : batch.merged) {
        if (!ok) break;
        sqlite3_bind_text(get, 1, k.c_str(), -1, SQLITE_TRANSIENT);
        int rc = sqlite3_step(get);
        // With no row for the key the step returns SQLITE_DONE, and the merge function receives an
        // empty string.
        std::string stored = rc == SQLITE_ROW ? Text(get, 0) : "";
        ok &= rc == SQLITE_ROW || rc == SQLITE_DONE;
        sqlite3_reset(get);
        if (!ok) break;
        std::string written = merge(stored);
        putRow(k, written);
        out.mergedValues[k] = std::move(written);
    }
    sqlite3_finalize(del);
    sqlite3_finalize(put);
    sqlite3_finalize(get);
    if (ok && Exec(db_, "COMMIT")) {
        out.ok = true;
        return out;
    }
    // The error is read before ROLLBACK, because running another statement replaces it.
    out.busy = IsBusy(sqlite3_extended_errcode(db_));
    out.why = sqlite3_errmsg(db_);
    out.mergedValues.clear();
    Exec(db_, "ROLLBACK");
    return out;
}

}  // namespace sk
