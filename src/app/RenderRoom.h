#pragma once
#include <map>
#include <string>

namespace sk {

// The benchmarks' render room (bench/peers/godot-render/room.json: a floor and boxes, a sun with
// shadows, a flat ambient) built into the current scene with the peers' camera, so that our
// renderer draws what the peer renderers draw.
class RenderRoom {
public:
    // False, with a message naming the file and the field, when the file is not such a room.
    static bool Build(const std::string& path, std::string& error);

    // How the page runs it: shadows=0|1 (default 1); stats=1 times `frames` frames (default 300)
    // after `warm` (default 60) and ends the run.
    struct Run {
        bool shadows = true;
        bool stats = false;
        int frames = 300;
        int warm = 60;
    };
    // From the page's own URL parameters. False, with a sentence for the page's failure panel,
    // on a value that is not one of these.
    static bool ParseRun(const std::map<std::string, std::string>& page, Run& out, std::string& error);
};

}  // namespace sk
