#pragma once
#include <string>

namespace sk {

// A folder of the module's file system kept in the browser's storage (IndexedDB), so that what
// is written there outlives a reload or a closed tab. Failures reach the game through the
// store's seam: a copy that does not land is PlayerPrefs::ReportPersistResult (the HUD's
// notice until one lands), and a load that fails is PlayerPrefs::DisableSaving (nothing is
// written over what the browser still holds).
class WebStorage {
public:
    // Mounts the folder and starts loading what the browser kept; ready() tells when it is in
    // (or failed to come in: saving is then off for the run).
    static void Mount(const std::string& directory);
    static bool ready();
    // Starts writing the folder back to the browser's storage. Writes queue up in order; the
    // page's `skitterStorage.saved` counts the finished ones.
    static void Flush();
};

}  // namespace sk
