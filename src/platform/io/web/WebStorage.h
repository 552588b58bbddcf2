#pragma once
#include <string>

namespace sk {

// A folder of the module's file system kept in the browser's storage (IndexedDB), so that what
// is written there outlives a reload or a closed tab.
class WebStorage {
public:
    // Mounts the folder and starts loading what the browser kept; ready() tells when it is in.
    static void Mount(const std::string& directory);
    static bool ready();
    // Starts writing the folder back to the browser's storage. Writes queue up in order; the
    // page's `skitterStorage.saved` counts the finished ones.
    static void Flush();
};

}  // namespace sk
