#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace sk {

// Ints, floats and strings by key, kept in one SQLite database in the user's data directory.
// Writes are visible at once; Save() commits them durably in one transaction.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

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
