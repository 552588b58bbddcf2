#pragma once
#include <optional>
#include <string>

namespace sk {

// F5 in the desktop build: rereads the configuration, the rooms and the region template of the
// level being played from disk and restarts that level; the saved progress stays. Each file is
// read and checked before anything is replaced, so a file that does not read cleanly leaves the
// running level as it was, with one error line naming the file.
class HotReload {
public:
    // `level` is the saved level being played, `rooms` the number of rooms in the play scene.
    // True when the restart was started.
    static bool Run(int level, int rooms);

private:
    // The first error of reading the document at `path` (rooms and templates), or nothing.
    static std::optional<std::string> DocumentError(const std::string& path, bool needsRegion);
};

}  // namespace sk
