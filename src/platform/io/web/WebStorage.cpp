/*
 * Backs a folder of Emscripten's in-memory file system with IndexedDB through JavaScript state
 * shared on `Module.skitterStorage`. Mounting creates that state and starts an asynchronous load;
 * flushes do nothing until it ends, since syncing out a folder not yet filled could drop what the
 * browser kept.
 */
#include "platform/io/web/WebStorage.h"

#include <emscripten.h>

namespace sk {
namespace {

// One write at a time: a save during a write asks for one more after it.
EM_JS(void, sk_storage_mount, (const char* directory), {
    var dir = UTF8ToString(directory);
    var state = Module.skitterStorage = {ready : false, writing : false, again : false, saved : 0, error : ""};
    try { FS.mkdirTree(dir); } catch (e) {}
    FS.mount(IDBFS, {}, dir);
    FS.syncfs(true, function(err) {
        if (err) {
            state.error = String(err);
            console.error("storage: cannot read the saved progress: " + err);
        }
        // Set even when the load failed, so ready means the attempt is over; the failure itself is
        // in `error`.
        state.ready = true;
    });
    state.flush = function() {
        if (state.writing) {
            // Three flushes during one write set this same flag and lead to a single further
            // write, which picks up the folder's latest content.
            state.again = true;
            return;
        }
        state.writing = true;
        FS.syncfs(false, function(err) {
            state.writing = false;
            if (err) {
                state.error = String(err);
                console.error("storage: progress not written to the browser: " + err);
            } else {
                state.saved++;
            }
            if (state.again) {
                state.again = false;
                state.flush();
            }
        });
    };
});

EM_JS(int, sk_storage_ready, (), { return Module.skitterStorage && Module.skitterStorage.ready ? 1 : 0; });
EM_JS(void, sk_storage_flush, (), {
    if (Module.skitterStorage && Module.skitterStorage.ready) Module.skitterStorage.flush();
});

}  // namespace

void WebStorage::Mount(const std::string& directory) { sk_storage_mount(directory.c_str()); }
bool WebStorage::ready() { return sk_storage_ready() != 0; }
void WebStorage::Flush() { sk_storage_flush(); }

}  // namespace sk
