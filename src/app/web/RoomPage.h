#pragma once
#include <memory>
#include <string>

#include "app/FrameStats.h"
#include "app/RenderRoom.h"

namespace sk {

class Renderer;
class Window;

// The benchmarks' render room in the page (?scene=room), drawn with or without shadows, so that
// it can be set beside another web renderer drawing the same room in the same browser. With
// stats=1 it times its frames after a warm-up and writes them into <pre id="stats">.
class RoomPage {
public:
    explicit RoomPage(const RenderRoom::Run& run);
    ~RoomPage();
    // False, with a log line, when there is no canvas to draw on or the room does not load.
    bool Start(const std::string& roomPath);
    // Draws one frame; false once the timed frames are done and their figures are in the page.
    bool Frame();

private:
    RenderRoom::Run run_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    FrameStats stats_{true};
    int frame_ = 0;
};

}  // namespace sk
