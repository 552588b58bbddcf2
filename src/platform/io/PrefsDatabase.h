#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_value;

namespace sk {

using PrefValue = std::variant<int, float, std::string>;

// The SQLite file behind PlayerPrefs: one table prefs(key TEXT PRIMARY KEY, type TEXT, value).
// Opening never gives up on the player's rows: a damaged file, a damaged key index or a table of
// another shape is set aside as "<file>.unreadable-N" and its readable rows are carried into a
// new file; a file that cannot be written is read all the same.
class PrefsDatabase {
public:
    enum class Opened { Writable, ReadOnly, Unavailable };

    // What a save writes, as one transaction. `merged` values are computed from what the file
    // holds inside the transaction (another process may have written since).
    struct Batch {
        bool deleteAll = false;
        std::set<std::string, std::less<>> deleted;
        std::map<std::string, PrefValue, std::less<>> put;
        std::map<std::string, std::function<std::string(const std::string& stored)>, std::less<>> merged;
    };
    struct Outcome {
        bool ok = false;
        bool busy = false;  // another connection holds the write lock: try again later
        std::string why;
        std::map<std::string, std::string, std::less<>> mergedValues;  // as written, on success
    };

    PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

    // Reads every well-typed row into `values`; rows of an unexpected type are named in `kept`
    // (never written over).
    Opened Open(const std::string& path, std::map<std::string, PrefValue, std::less<>>& values,
                std::set<std::string, std::less<>>& kept);
    // After a read-only open: tries to get a writable connection (the disk may be back).
    bool ReopenForWriting();
    bool writable() const { return db_ != nullptr; }
    // How long a save waits for another connection's lock: 0 during play, so no frame stalls.
    void SetBusyWait(int milliseconds);
    Outcome Write(const Batch& batch);
    void Close();

private:
    struct RawRow;
    enum class Read { Ok, Damaged, Failed };
    Read TryOpen(const std::string& path, int flags, std::map<std::string, PrefValue, std::less<>>& values,
                 std::set<std::string, std::less<>>& kept, std::string& why);
    bool SchemaIsOurs(std::string& why);
    bool ReadRows(std::map<std::string, PrefValue, std::less<>>& values, std::set<std::string, std::less<>>& kept,
                  std::string& why);
    void SetAsideAndSalvage(std::map<std::string, PrefValue, std::less<>>& values,
                            std::set<std::string, std::less<>>& kept);
    void CloseConnection();

    std::string path_;
    sqlite3* db_ = nullptr;
    // Raw rows read from a damaged file, carried into the new one as they were.
    std::vector<std::unique_ptr<RawRow>> salvaged_;
};

}  // namespace sk
