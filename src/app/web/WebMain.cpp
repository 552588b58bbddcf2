// The browser build's entry: the page's URL parameters as the command line, the progress kept in
// the browser's storage, and the frame loop handed to the browser (one frame per callback).
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/PageQuery.h"
#include "app/RenderRoom.h"
#include "app/Runtime.h"
#include "app/WeaponOption.h"
#include "app/web/AssetLinks.h"
#include "app/web/PageLife.h"
#include "app/web/ReportTail.h"
#include "app/web/RoomPage.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/web/WebStorage.h"
#include "platform/render/RenderSettings.h"

namespace sk {
namespace {

constexpr const char* kAssets = "/assets";          // the packed assets
constexpr const char* kData = "/skitter";            // the player's progress, in the browser's storage
constexpr const char* kBotData = "/skitter-bot";     // the bot's own: a bot link never touches the player's
constexpr const char* kReport = "/tmp/report.jsonl";  // copied line by line into the page
constexpr const char* kRoomScene = "room";           // the benchmarks' render room, not a game scene
constexpr const char* kRoom = "/bench/room.json";

// The page's query as it stands in the address bar; PageQuery turns it into words.
EM_JS(char*, sk_query, (), {
    var text = location.search;
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// The first frame's time since the page began loading, and the frame rate over the last seconds.
EM_JS(void, sk_page_stats, (double firstFrameMs, double fps), {
    var el = document.getElementById("stats");
    if (Module.skitterFirstFrame) Module.skitterFirstFrame();
    if (el) el.textContent = "first-frame-ms " + firstFrameMs.toFixed(0) + " fps " + fps.toFixed(1);
});

// The 3D view's share of the canvas's pixels, as the page sets it from the frame times.
EM_JS(double, sk_view_scale, (), { return Module.skitterViewScale || 1; });

EM_JS(void, sk_page_status, (const char* text), {
    var s = UTF8ToString(text);
    out("skitter: " + s);  // the page's print: the console with ?log=info
    var el = document.getElementById("status");
    if (el) el.textContent = s;
});

std::string Query() {
    char* raw = sk_query();
    std::string text(raw);
    std::free(raw);
    return text;
}

struct Page {
    AppOptions options;
    std::unique_ptr<AutoplayRun> bot;
    std::unique_ptr<Runtime> game;
    std::unique_ptr<ReportTail> report;
    std::unique_ptr<RoomPage> room;
    PageLife life;
    bool started = false;
    double firstFrame = 0;  // ms since the page began loading
    double windowStart = 0;
    int windowFrames = 0;
};

Page& page() {
    static Page p;
    return p;
}

// The page shows the sentence in its failure panel.
int BadQuery(const std::string& error) {
    std::fprintf(stderr, "skitter: %s\n", error.c_str());
    sk_page_status(("bad URL parameters: " + error).c_str());
    return 2;
}

void Stop(int code) {
    emscripten_cancel_main_loop();
    sk_page_status(("exit " + std::to_string(code)).c_str());
}

bool StartGame(Page& p) {
    p.started = true;
    if (p.room) {
        if (!p.room->Start(kRoom)) return false;
        sk_page_status("running");
        return true;
    }
    PlayerPrefs::SetSavedHook(WebStorage::Flush);
    // Read only now: the weapon names come from the packed configuration.
    if (!p.options.weapon.empty() && !ApplyWeaponOption(p.options)) return false;
    if (p.options.autoplay) {
        p.report = std::make_unique<ReportTail>(p.options.report);
        p.bot = std::make_unique<AutoplayRun>(p.options);
        if (!p.bot->Start()) return false;
    } else {
        p.game = std::make_unique<Runtime>(p.options);
        if (!p.game->Start()) {
            std::fprintf(stderr, "skitter: scene \"%s\" could not be loaded\n", p.options.scene.c_str());
            return false;
        }
        Engine::AddSystem(&p.life);  // after the input's: it overrules what the window saw
    }
    Input::SetMultiTouchEnabled(false);  // one finger plays; a second waits until the first lifts
    sk_page_status("running");
    return true;
}

void CountFrame(Page& p) {
    double now = emscripten_get_now();
    if (p.firstFrame == 0) {
        p.firstFrame = now;
        p.windowStart = now;
        sk_page_stats(p.firstFrame, 0);
        return;
    }
    ++p.windowFrames;
    if (now - p.windowStart >= 2000) {
        sk_page_stats(p.firstFrame, p.windowFrames * 1000.0 / (now - p.windowStart));
        p.windowStart = now;
        p.windowFrames = 0;
    }
}

void Frame() {
    Page& p = page();
    RenderSettings::viewScale = static_cast<float>(sk_view_scale());
    if (!p.started) {
        if (!WebStorage::ready()) return;  // the saved progress is still coming in
        if (!StartGame(p)) Stop(1);
        return;
    }
    if (p.room) {
        if (!p.room->Frame()) {
            Stop(0);
            return;
        }
    } else if (p.bot) {
        bool more = p.bot->Frame();
        if (!more) {
            int code = p.bot->Finish();
            p.report->Forward();
            Stop(code);
            return;
        }
        p.report->Forward();
    } else {
        p.game->Frame();
        if (Engine::quitRequested()) Stop(Engine::exitCode());
    }
    CountFrame(p);
}

}  // namespace
}  // namespace sk

extern "C" EMSCRIPTEN_KEEPALIVE void skitter_save_now() {
    if (sk::page().started) sk::PlayerPrefs::Save();
}

int main() {
    using namespace sk;
    Page& p = page();
    PageQuery query;
    std::string error;
    if (!PageQuery::Parse(Query(), query, error)) return BadQuery(error);
    for (const auto& name : query.ignored) std::fprintf(stderr, "skitter: ignoring the URL parameter %s\n", name.c_str());
    std::vector<char*> argv{const_cast<char*>("skitter")};
    for (auto& w : query.words) argv.push_back(w.data());
    if (!AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), p.options, error)) return BadQuery(error);
    if (p.options.scene == kRoomScene) {
        RenderRoom::Run run;
        if (!RenderRoom::ParseRun(query.page, run, error)) return BadQuery(error);
        p.room = std::make_unique<RoomPage>(run);
    }
    p.options.assetsDir = kAssets;
    MakeAssetLinks(kAssets);
    p.options.dataDir = p.options.autoplay ? kBotData : kData;
    if (p.options.autoplay) p.options.report = kReport;
    WebStorage::Mount(p.options.dataDir);
    PageLife::Watch();
    sk_page_status("loading");
    // 0: the browser's own frame rate (requestAnimationFrame); main returns at once.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
