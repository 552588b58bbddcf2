/*
 * Holds preferences in memory and mirrors them in an SQLite table. The first read or write opens
 * the database and loads the table into one static Prefs; after that, getters answer from memory,
 * while setters and deletes change memory and note the keys concerned. Save replays those notes in
 * one transaction and forgets them only once it has committed. When the database cannot be opened
 * the same calls go on working in memory, and Save returns false while changes are waiting.
 */
#include "platform/io/PlayerPrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <variant>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"

namespace sk {
namespace {

using Value = std::variant<int, float, std::string>;

// A key is never in both changed and deleted: Put takes it out of deleted and DeleteKey takes it
// out of changed. The std::less<> comparators let a string_view be looked up without building a
// string.
struct Prefs {
    std::string dir;
    sqlite3* db = nullptr;
    // True once opening has been tried, even if it failed and db is null, so a failure is logged
    // once and not at each access. Close resets it.
    bool opened = false;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> changed;
    std::set<std::string, std::less<>> deleted;
    // Stored values this run could not read as asked: their rows are never written over.
    std::set<std::string, std::less<>> kept;
    bool deleteAll = false;
    float lastSave = 0;
    std::function<void()> savedHook;
};

Prefs& P() {
    static Prefs p;
    return p;
}

std::string DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/skitter";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/skitter";
    return ".skitter";
}

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (err) sqlite3_free(err);
    return rc == SQLITE_OK;
}

// Opens the database and reads every value; false when it cannot. `damaged` tells a file that
// is not a database (or a corrupt one) from one that is only busy or out of reach.
bool TryOpen(const std::string& path, std::string& why, bool& damaged) {
    Prefs& p = P();
    damaged = false;
    // The mask reduces an extended result code to its primary one: 267 & 0xff is 11,
    // SQLITE_CORRUPT. The message is copied into why because CloseDb frees the connection that
    // owns it.
    auto failed = [&] {
        int code = p.db ? sqlite3_errcode(p.db) & 0xff : SQLITE_CANTOPEN;
        damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
        why = p.db ? sqlite3_errmsg(p.db) : "cannot open";
        return false;
    };
    if (sqlite3_open_v2(path.c_str(), &p.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return failed();
    sqlite3_busy_timeout(p.db, 2000);
    // With WAL, synchronous=FULL syncs the log at each commit, which is what makes a save durable.
    // The value column has no declared type, so SQLite keeps each value in the storage class it
    // was bound with, and the type checks below can rely on it.
    if (!Exec(p.db, "PRAGMA journal_mode=WAL") || !Exec(p.db, "PRAGMA synchronous=FULL") ||
        !Exec(p.db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT, value)"))
        return failed();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(p.db, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK)
        return failed();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k) {
            // A row without a key: the store cannot be read whole, so it is not used at all.
            sqlite3_finalize(st);
            p.values.clear();
            p.kept.clear();
            damaged = true;
            why = "a row has no key";
            return false;
        }
        std::string key(reinterpret_cast<const char*>(k));
        const unsigned char* t = sqlite3_column_text(st, 1);
        std::string type = t ? reinterpret_cast<const char*>(t) : "";
        // Asked before column 2 is read, since a converting read can leave the reported type
        // undefined.
        int stored = sqlite3_column_type(st, 2);
        if (type == "int" && stored == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st, 2);
            // A number such as 3000000000 does not fit and falls through to the error below, which
            // puts the key in kept.
            if (v >= INT_MIN && v <= INT_MAX) {
                p.values[key] = static_cast<int>(v);
                continue;
            }
        } else if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
            p.values[key] = static_cast<float>(sqlite3_column_double(st, 2));
            continue;
        } else if (type == "string" && (stored == SQLITE_TEXT || stored == SQLITE_NULL)) {
            const unsigned char* v = sqlite3_column_text(st, 2);
            p.values[key] = std::string(v ? reinterpret_cast<const char*>(v) : "");
            continue;
        }
        Debug::LogError(Concat("preferences database ", path, ": key \"", key, "\" holds a value that is not a ",
                               type.empty() ? "known type" : type, "; the stored value is kept as it is"));
        p.kept.insert(key);
    }
    // An end other than SQLITE_DONE means a partial read, so the values are dropped. failed() runs
    // before finalize to pick up the error while it is current, and finalize must come before
    // sqlite3_close, which refuses a connection with open statements.
    if (rc != SQLITE_DONE) {
        failed();
        sqlite3_finalize(st);
        p.values.clear();
        return false;
    }
    sqlite3_finalize(st);
    return true;
}

void CloseDb() {
    if (P().db) sqlite3_close(P().db);
    P().db = nullptr;
}

void EnsureOpen() {
    Prefs& p = P();
    if (p.opened) return;
    p.opened = true;
    if (p.dir.empty()) p.dir = DefaultDirectory();
    std::error_code ec;
    std::filesystem::create_directories(p.dir, ec);
    std::string path = PlayerPrefs::databasePath();
    std::string why;
    bool damaged = false;
    if (TryOpen(path, why, damaged)) return;
    CloseDb();
    if (!damaged) {
        // Busy or out of reach: the file may be fine, so it is left alone.
        Debug::LogError(Concat("preferences database ", path, " cannot be opened (", why,
                               "); progress is kept in memory only"));
        return;
    }
    // Keep the unreadable file for a person to look at; start with a fresh store.
    std::string aside;
    for (int n = 1;; ++n) {
        aside = Concat(path, ".unreadable-", n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(path, aside, ec);
    // SQLite finds these side files by the database's name, so they move with it; left behind,
    // they would be paired with the fresh database. A missing one only sets ec.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(path + suffix, aside + suffix, ec);
    Debug::LogError(Concat("preferences database ", path, " could not be read (", why, "); kept it as ", aside,
                           " and started fresh"));
    if (!TryOpen(path, why, damaged)) {
        CloseDb();
        Debug::LogError(Concat("preferences database ", path, " cannot be created (", why,
                               "); progress is kept in memory only"));
    }
}

// Changes memory only; the row is written by the next Save. A key in kept takes the new value here
// too, but Save passes over it.
void Put(std::string_view key, Value v) {
    EnsureOpen();
    Prefs& p = P();
    std::string k(key);
    p.values[k] = std::move(v);
    p.deleted.erase(k);
    p.changed.insert(k);
}

// The value stored under key when it has type T; null when absent or of another type.
template <class T>
const T* Stored(std::string_view key, const char* asked) {
    EnsureOpen();
    Prefs& p = P();
    auto it = p.values.find(key);
    if (it == p.values.end()) return nullptr;
    // get_if gives null when the variant holds another type: after SetInt("volume", 3),
    // GetFloat("volume", 0.5f) returns 0.5. A key in changed was set by this run, so it is not
    // marked kept, and the insert's result limits the log to one line per key.
    const T* value = std::get_if<T>(&it->second);
    // A stored value of another type is the player's data, not ours to replace with a default.
    if (!value && !p.changed.contains(key) && p.kept.insert(std::string(key)).second)
        Debug::LogError(Concat("preferences: key \"", key, "\" is stored with another type than ", asked,
                               "; the stored value is kept as it is"));
    return value;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) {
    const int* i = Stored<int>(key, "int");
    return i ? *i : def;
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
    const float* f = Stored<float>(key, "float");
    return f ? *f : def;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    const std::string* s = Stored<std::string>(key, "string");
    return s ? *s : std::string(def);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    EnsureOpen();
    return P().values.find(key) != P().values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    EnsureOpen();
    Prefs& p = P();
    auto it = p.values.find(key);
    if (it == p.values.end()) return;
    p.values.erase(it);
    p.changed.erase(std::string(key));
    p.deleted.insert(std::string(key));
}

void PlayerPrefs::DeleteAll() {
    EnsureOpen();
    Prefs& p = P();
    p.values.clear();
    p.changed.clear();
    p.deleted.clear();
    p.kept.clear();
    // Save empties the table on this flag, kept rows included. Keys set afterwards go to changed
    // and are written after that deletion.
    p.deleteAll = true;
}

bool PlayerPrefs::dirty() {
    Prefs& p = P();
    return p.deleteAll || !p.changed.empty() || !p.deleted.empty();
}

bool PlayerPrefs::Save() {
    EnsureOpen();
    Prefs& p = P();
    if (!dirty()) return true;
    if (!p.db) return false;
    if (!Exec(p.db, "BEGIN IMMEDIATE")) {
        Debug::LogError(Concat("preferences not saved: ", sqlite3_errmsg(p.db)));
        return false;
    }
    bool ok = true;
    // Must come first: DeleteAll followed by SetInt("a", 1) has to end with the row a = 1.
    if (p.deleteAll) ok &= Exec(p.db, "DELETE FROM prefs");
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* put = nullptr;
    ok &= sqlite3_prepare_v2(p.db, "DELETE FROM prefs WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK;
    ok &= sqlite3_prepare_v2(p.db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &put,
                             nullptr) == SQLITE_OK;
    for (const std::string& k : p.deleted) {
        if (!ok) break;
        if (p.kept.contains(k)) continue;
        sqlite3_bind_text(del, 1, k.c_str(), -1, SQLITE_TRANSIENT);
        ok &= sqlite3_step(del) == SQLITE_DONE;
        sqlite3_reset(del);
    }
    for (const std::string& k : p.changed) {
        if (!ok) break;
        if (p.kept.contains(k)) continue;
        const Value& v = p.values[k];
        sqlite3_bind_text(put, 1, k.c_str(), -1, SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int>(&v)) {
            sqlite3_bind_text(put, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(put, 3, *i);
        } else if (auto* f = std::get_if<float>(&v)) {
            sqlite3_bind_text(put, 2, "float", -1, SQLITE_STATIC);
            sqlite3_bind_double(put, 3, *f);
        } else {
            sqlite3_bind_text(put, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(put, 3, std::get<std::string>(v).c_str(), -1, SQLITE_TRANSIENT);
        }
        ok &= sqlite3_step(put) == SQLITE_DONE;
        sqlite3_reset(put);
    }
    sqlite3_finalize(del);
    sqlite3_finalize(put);
    // The sets are emptied before the hook runs, so dirty() is already false inside it. On failure
    // they stay, and a later Save tries the same changes again.
    if (ok && Exec(p.db, "COMMIT")) {
        p.changed.clear();
        p.deleted.clear();
        p.deleteAll = false;
        if (p.savedHook) p.savedHook();
        return true;
    }
    Debug::LogError(Concat("preferences not saved: ", sqlite3_errmsg(p.db)));
    Exec(p.db, "ROLLBACK");
    return false;
}

void PlayerPrefs::SetSavedHook(std::function<void()> hook) { P().savedHook = std::move(hook); }

void PlayerPrefs::SetDataDirectory(std::string directory) {
    // Close comes first, so waiting changes go to the old directory; the next access opens the new
    // one.
    Close();
    P().dir = std::move(directory);
}

const std::string& PlayerPrefs::dataDirectory() {
    if (P().dir.empty()) P().dir = DefaultDirectory();
    return P().dir;
}

std::string PlayerPrefs::databasePath() { return dataDirectory() + "/prefs.db"; }

void PlayerPrefs::AutoSave(float now, float seconds) {
    Prefs& p = P();
    if (!p.opened || !dirty() || now - p.lastSave < seconds) return;
    // Set before Save, so a failing save is retried after the interval and not on each call. With
    // lastSave 8 and seconds 5, a call at 12 returns and one at 13 saves.
    p.lastSave = now;
    Save();
}

void PlayerPrefs::Close() {
    Prefs& p = P();
    // Only when opened, because Save would otherwise open the database just to have it closed
    // again.
    if (p.opened) Save();
    CloseDb();
    p.opened = false;
    p.values.clear();
    p.changed.clear();
    p.deleted.clear();
    p.kept.clear();
    p.deleteAll = false;
}

}  // namespace sk
