#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace sk {

// Ints, floats and strings by key, kept in one SQLite database in the user's data directory.
// Writes are visible at once; Save() commits every pending change in one transaction. A save
// that does not land keeps the changes pending for the next one and is reported by failing().
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // Readers see `value` at once; the save writes merge(what the database holds), computed
    // inside its transaction so that what other processes wrote is kept, and hands the text
    // written to `committed`.
    static void SetMergedString(std::string_view key, std::string_view value,
                                std::function<std::string(const std::string&)> merge,
                                std::function<void(const std::string&)> committed);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Never waits for another process's lock: a busy store is saved at a later call.
    static bool Save();
    // Save for a quit or a trip to the background: waits a moment for a busy store.
    static bool SaveBeforeLeaving();

    // True while progress cannot be stored: the latest save failed, the store could not be
    // opened or written, or the platform reported that its copy failed.
    static bool failing();
    // Saves that failed (a busy store that later saved is not one) since SetDataDirectory.
    static int failedSaves();

    // The platform's seam for stores kept elsewhere (the browser's IndexedDB): a non-empty
    // `failure` says the latest copy did not land and shows as failing(); "" says it did.
    static void ReportPersistResult(std::string_view failure);
    // No saving for the rest of the process (the real store could not be read, so writing
    // would replace it); nothing is read or written, and failing() stays true. "" allows saving.
    static void DisableSaving(std::string_view why);

    // The data directory: --data-dir, else $XDG_DATA_HOME/skitter, else ~/.local/share/skitter.
    static void SetDataDirectory(std::string directory);
    static const std::string& dataDirectory();
    static std::string databasePath();
    // Saves when something changed and `seconds` have passed since the last save.
    static void AutoSave(float unscaledNow, float seconds = 5.0f);
    // Saves and closes (a clean quit); the next access opens it again.
    static void Close();
    static bool dirty();
    // Runs after every committed save (the web build copies the database into the browser's storage).
    static void SetSavedHook(std::function<void()> hook);
};

}  // namespace sk
