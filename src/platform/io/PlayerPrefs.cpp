/*
 * Holds preferences in memory and writes changes to a database in batches. The first access opens
 * the store and reads its values into a map; getters answer from that map, while setters and
 * deletions change it and note the key. Save turns the notes into one batch and clears them only
 * after a successful write, so a failed save leaves them for the next one. Close saves and then
 * forgets the loaded state, after which the next access opens the store again.
 */
#include "platform/io/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/PrefsDatabase.h"

namespace sk {
namespace {

constexpr int kLeavingWaitMs = 1000;  // leaving is not a frame: a busy store is worth a short wait

// What SetMergedString leaves for the next save: `merge` goes into the batch, and `committed`
// receives the text that was written.
struct Merge {
    std::function<std::string(const std::string&)> merge;
    std::function<void(const std::string&)> committed;
};

// A key is never in both `changed` and `deleted`, and each key in `merges` is also in `changed`.
// Every setter and deletion has to keep this, because Save builds its batch from these sets.
struct Prefs {
    std::string dir;
    PrefsDatabase db;
    bool opened = false;
    // The stored values were read (a fresh or read-only store included): writing cannot replace
    // progress this run never saw.
    bool loaded = false;
    std::string noSaving;  // why saving is switched off for this run ("" = it is not)
    std::map<std::string, PrefValue, std::less<>> values;
    std::set<std::string, std::less<>> changed;
    std::set<std::string, std::less<>> deleted;
    std::map<std::string, Merge, std::less<>> merges;
    // Stored values this run could not read as asked: their rows are never written over.
    std::set<std::string, std::less<>> kept;
    bool deleteAll = false;
    float lastSave = 0;
    bool lastFailed = false;       // the latest save did not land
    bool lastBusy = false;         // the latest save found the store locked by another process
    std::string persistFailure;    // the platform's copy of the file failed ("" = fine)
    int failedSaves = 0;
    std::function<void()> savedHook;
};

Prefs& P() {
    static Prefs p;
    return p;
}

// An environment variable that is set but empty counts as missing. The last fallback is relative
// to the working directory.
std::string DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/skitter";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/skitter";
    return ".skitter";
}

void EnsureOpen() {
    Prefs& p = P();
    if (p.opened) return;
    // Set before the attempt, so a store that cannot be opened is not tried again on every read.
    p.opened = true;
    if (p.dir.empty()) p.dir = DefaultDirectory();
    // With saving off the database is not touched at all, and the run starts from empty values.
    if (!p.noSaving.empty()) {
        p.loaded = false;
        return;
    }
    std::error_code ec;
    // The error code keeps this call from throwing on a file system error; whether the store is
    // usable is decided by Open below.
    std::filesystem::create_directories(p.dir, ec);
    std::map<std::string, PrefValue, std::less<>> read;
    PrefsDatabase::Opened opened = p.db.Open(PlayerPrefs::databasePath(), read, p.kept);
    p.loaded = opened != PrefsDatabase::Opened::Unavailable;
    // Values set before the store was reached (none in the game) win over the stored ones.
    for (auto& [k, v] : read) p.values.try_emplace(k, std::move(v));
}

// A plain set also drops a merge still waiting for the key, so the new value replaces the stored
// one outright.
void Put(std::string_view key, PrefValue v) {
    EnsureOpen();
    Prefs& p = P();
    std::string k(key);
    p.values[k] = std::move(v);
    p.deleted.erase(k);
    p.merges.erase(k);
    p.changed.insert(k);
}

// The value stored under key when it has type T; null when absent or of another type.
template <class T>
const T* Stored(std::string_view key, const char* asked) {
    EnsureOpen();
    Prefs& p = P();
    auto it = p.values.find(key);
    if (it == p.values.end()) return nullptr;
    // A type mismatch returns null, so the getter answers with its default. The key enters `kept`,
    // which Save skips, and the insert result limits the error to one line per key. Keys changed
    // in this run are exempt, as their type came from the caller.
    const T* value = std::get_if<T>(&it->second);
    // A stored value of another type is the player's data, not ours to replace with a default.
    if (!value && !p.changed.contains(key) && p.kept.insert(std::string(key)).second)
        Debug::LogError(Concat("preferences: key \"", key, "\" is stored with another type than ", asked,
                               "; the stored value is kept as it is"));
    return value;
}

// Counts every failure but logs only the first of a series; a successful save ends the series.
void NoteFailure(const std::string& why) {
    Prefs& p = P();
    ++p.failedSaves;
    if (!p.lastFailed)
        Debug::LogError(Concat("preferences not saved: ", why, "; kept in memory and tried again at the next save"));
    p.lastFailed = true;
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

void PlayerPrefs::SetMergedString(std::string_view key, std::string_view value,
                                  std::function<std::string(const std::string&)> merge,
                                  std::function<void(const std::string&)> committed) {
    // The given value can be read back at once. After a successful save the merged text takes its
    // place, which may differ from it.
    EnsureOpen();
    Prefs& p = P();
    std::string k(key);
    p.values[k] = std::string(value);
    p.deleted.erase(k);
    p.changed.insert(k);
    p.merges[k] = Merge{std::move(merge), std::move(committed)};
}

bool PlayerPrefs::HasKey(std::string_view key) {
    EnsureOpen();
    return P().values.find(key) != P().values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    EnsureOpen();
    Prefs& p = P();
    auto it = p.values.find(key);
    // Deleting an absent key leaves nothing to save.
    if (it == p.values.end()) return;
    p.values.erase(it);
    p.changed.erase(std::string(key));
    p.merges.erase(std::string(key));
    p.deleted.insert(std::string(key));
}

// Clearing `kept` lets keys that were protected be written again. Values set after this call
// travel in the same batch as the deleteAll flag.
void PlayerPrefs::DeleteAll() {
    EnsureOpen();
    Prefs& p = P();
    p.values.clear();
    p.changed.clear();
    p.deleted.clear();
    p.merges.clear();
    p.kept.clear();
    p.deleteAll = true;
}

bool PlayerPrefs::dirty() {
    Prefs& p = P();
    return p.deleteAll || !p.changed.empty() || !p.deleted.empty();
}

// True means nothing is left unsaved, including when there was nothing to do. On failure the notes
// stay as they are, for the next attempt.
bool PlayerPrefs::Save() {
    EnsureOpen();
    Prefs& p = P();
    if (!dirty()) return true;
    if (!p.noSaving.empty()) {
        NoteFailure(p.noSaving);
        return false;
    }
    // A store that is not writable gets another chance at each save, but only if its values were
    // read.
    if (!p.db.writable() && !(p.loaded && p.db.ReopenForWriting())) {
        NoteFailure(p.loaded ? "the store cannot be written" : "the store could not be opened");
        return false;
    }
    PrefsDatabase::Batch batch;
    batch.deleteAll = p.deleteAll;
    for (const std::string& k : p.deleted)
        if (!p.kept.contains(k)) batch.deleted.insert(k);
    for (const std::string& k : p.changed) {
        if (p.kept.contains(k)) continue;
        if (auto m = p.merges.find(k); m != p.merges.end()) batch.merged[k] = m->second.merge;
        else batch.put[k] = p.values[k];
    }
    PrefsDatabase::Outcome out = p.db.Write(batch);
    if (!out.ok) {
        // A lock held by another process is not a failure yet: the next save tries again.
        if (!out.busy) NoteFailure(out.why);
        else if (!p.lastBusy) Debug::LogWarning(Concat("preferences: the store is busy (", out.why, "); saved later"));
        p.lastBusy = out.busy;
        return false;
    }
    // The notes are cleared and the merges moved out before any callback runs. A `committed` or
    // saved hook that sets a preference thus makes a fresh change, which is neither wiped here nor
    // able to disturb the map being searched.
    std::map<std::string, Merge, std::less<>> merges = std::move(p.merges);
    p.merges.clear();
    p.changed.clear();
    p.deleted.clear();
    p.deleteAll = false;
    if (p.lastFailed) Debug::Log("preferences: saved again");
    p.lastFailed = false;
    p.lastBusy = false;
    for (auto& [k, written] : out.mergedValues) {
        p.values[k] = written;
        if (auto m = merges.find(k); m != merges.end() && m->second.committed) m->second.committed(written);
    }
    if (p.savedHook) p.savedHook();
    return true;
}

bool PlayerPrefs::SaveBeforeLeaving() {
    EnsureOpen();
    Prefs& p = P();
    // The wait applies to this one save; back at 0, saves during frames do not wait for a lock.
    p.db.SetBusyWait(kLeavingWaitMs);
    bool saved = Save();
    p.db.SetBusyWait(0);
    // Save does not count a busy store as a failure because a later save can retry. Here there may
    // be no later one, so it is counted.
    if (!saved && dirty() && p.lastFailed == false) NoteFailure("the store stayed busy");
    return saved;
}

bool PlayerPrefs::failing() {
    Prefs& p = P();
    if (!p.noSaving.empty()) return true;
    // Before the first access nothing is known about the store, so this reports no failure and
    // does not open it.
    if (!p.opened) return false;
    return p.lastFailed || !p.persistFailure.empty() || !p.loaded || !p.db.writable();
}

int PlayerPrefs::failedSaves() { return P().failedSaves; }

void PlayerPrefs::ReportPersistResult(std::string_view failure) {
    Prefs& p = P();
    // Only the step from fine to failing is counted and logged; repeated failures just update the
    // text, and an empty one clears it.
    if (!failure.empty() && p.persistFailure.empty()) {
        ++p.failedSaves;
        Debug::LogError(Concat("preferences not kept by the platform: ", failure));
    }
    p.persistFailure = std::string(failure);
}

void PlayerPrefs::DisableSaving(std::string_view why) {
    // Close comes first so that earlier changes are still written; with the reason already set,
    // Save would refuse them. An empty reason turns saving back on.
    Close();
    P().noSaving = std::string(why);
    if (!why.empty()) Debug::LogError(Concat("preferences: ", why, "; nothing is saved in this run"));
}

void PlayerPrefs::SetSavedHook(std::function<void()> hook) { P().savedHook = std::move(hook); }

void PlayerPrefs::SetDataDirectory(std::string directory) {
    // Pending changes go to the old directory before the path changes; the next access reads from
    // the new one.
    Close();
    P().dir = std::move(directory);
    P().failedSaves = 0;
}

const std::string& PlayerPrefs::dataDirectory() {
    if (P().dir.empty()) P().dir = DefaultDirectory();
    return P().dir;
}

std::string PlayerPrefs::databasePath() { return dataDirectory() + "/prefs.db"; }

void PlayerPrefs::AutoSave(float now, float seconds) {
    Prefs& p = P();
    if (!p.opened || !dirty() || now - p.lastSave < seconds) return;
    // Noted before the save, so a failed one is also retried only after the full interval: with 5
    // seconds, an attempt at 12 is followed by none before 17.
    p.lastSave = now;
    Save();
}

// Changes that could not be saved are dropped with the rest. The directory, the saved hook, the
// reason for not saving and the failure count outlive the close.
void PlayerPrefs::Close() {
    Prefs& p = P();
    if (p.opened) SaveBeforeLeaving();
    p.db.Close();
    p.opened = false;
    p.loaded = false;
    p.values.clear();
    p.changed.clear();
    p.deleted.clear();
    p.merges.clear();
    p.kept.clear();
    p.deleteAll = false;
    p.lastFailed = false;
    p.persistFailure.clear();
}

}  // namespace sk
