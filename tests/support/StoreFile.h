#pragma once
// The preferences file as another process would find it: read past the store (and past the
// fault layer's faults), as after a kill.
#include <sqlite3.h>

#include <string>

#include "support/FaultVfs.h"

namespace sk::test {

// What one statement prints, rows on lines and columns split by "|".
inline std::string StoreSql(const std::string& db, const std::string& statement) {
    FaultVfs::Fault armed = FaultVfs::Disarm();
    sqlite3* h = nullptr;
    std::string out;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK)
        sqlite3_exec(
            h, statement.c_str(),
            [](void* o, int n, char** values, char**) {
                auto* text = static_cast<std::string*>(o);
                if (!text->empty()) *text += "\n";
                for (int i = 0; i < n; ++i) *text += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
                return 0;
            },
            &out, nullptr);
    sqlite3_close(h);
    FaultVfs::Arm(armed, false);
    return out;
}

inline std::string StoredValue(const std::string& db, const std::string& key) {
    return StoreSql(db, "SELECT value FROM prefs WHERE key = '" + key + "'");
}

// Every row as "key=type:value", in key order.
inline std::string StoredRows(const std::string& db) {
    return StoreSql(db, "SELECT key || '=' || type || ':' || value FROM prefs ORDER BY key");
}

}  // namespace sk::test
