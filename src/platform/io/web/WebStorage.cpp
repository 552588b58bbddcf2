#include "platform/io/web/WebStorage.h"

#include <emscripten.h>

#include "platform/io/PlayerPrefs.h"

// Called by the page when a copy into the browser's storage ended: 1 = it failed (quota,
// blocked, private mode), 0 = it landed.
extern "C" EMSCRIPTEN_KEEPALIVE void sk_storage_written(int failed) {
    sk::PlayerPrefs::ReportPersistResult(failed ? "the browser did not keep the latest progress" : "");
}

namespace sk {
namespace {

// One write at a time: a save during a write asks for one more after it.
EM_JS(void, sk_storage_mount, (const char* directory), {
    var dir = UTF8ToString(directory);
    var state = Module.skitterStorage = {ready : false, loadFailed : false, writing : false, again : false, saved : 0, failed : 0, error : "", settle : null};
    try { FS.mkdirTree(dir); } catch (e) {}
    FS.mount(IDBFS, {}, dir);
    // A write the browser aborts (a full quota) never calls back through syncfs: its
    // transactions say so here, and a write that does not answer at all fails after a while.
    var watchAborts = function(db) {
        if (!db || db.skitterWatched) return;
        db.skitterWatched = true;
        var open = db.transaction;
        db.transaction = function() {
            var t = open.apply(db, arguments);
            t.addEventListener("abort", function() {
                if (!state.settle) return;
                // syncfs counts the write as in flight until it calls back, which it never will.
                if (FS.syncFSRequests > 0) FS.syncFSRequests--;
                state.settle(t.error ? t.error.name : "the write was aborted");
            });
            return t;
        };
    };
    var finished = function(err) {
        state.writing = false;
        if (err) {
            state.error = String(err);
            state.failed++;
            console.error("storage: progress not written to the browser: " + err);
        } else {
            state.saved++;
        }
        _sk_storage_written(err ? 1 : 0);
        if (state.again) {
            state.again = false;
            state.flush();
        }
    };
    // (A store that cannot even be opened calls back at once.)
    FS.syncfs(true, function(err) {
        if (err) {
            state.error = String(err);
            state.loadFailed = true;
            console.error("storage: cannot read the saved progress: " + err);
        }
        watchAborts(IDBFS.dbs[dir]);
        state.ready = true;
    });
    state.flush = function() {
        if (state.writing) {
            state.again = true;
            return;
        }
        state.writing = true;
        var timer = 0;
        var settle = state.settle = function(err) {
            if (state.settle !== settle) return;  // this write already ended
            state.settle = null;
            clearTimeout(timer);
            finished(err);
        };
        timer = setTimeout(function() { settle("the browser's storage did not answer"); }, 15000);
        try {
            FS.syncfs(false, settle);
        } catch (e) {
            settle(e);
        }
        watchAborts(IDBFS.dbs[dir]);
    };
});

EM_JS(int, sk_storage_ready, (), { return Module.skitterStorage && Module.skitterStorage.ready ? 1 : 0; });
EM_JS(int, sk_storage_load_failed, (), { return Module.skitterStorage && Module.skitterStorage.loadFailed ? 1 : 0; });
EM_JS(void, sk_storage_flush, (), {
    if (Module.skitterStorage && Module.skitterStorage.ready) Module.skitterStorage.flush();
});

}  // namespace

void WebStorage::Mount(const std::string& directory) { sk_storage_mount(directory.c_str()); }

bool WebStorage::ready() {
    if (!sk_storage_ready()) return false;
    // What the browser kept could not be read: a fresh store written now would replace it.
    static bool checked = false;
    if (!checked && sk_storage_load_failed()) PlayerPrefs::DisableSaving("the browser's saved progress could not be read");
    checked = true;
    return true;
}

void WebStorage::Flush() { sk_storage_flush(); }

}  // namespace sk
