/*
 * Replaces the active scene with another, either at once or through a one-slot request that waits
 * for ApplyPendingLoad. Both ways end in LoadSceneNow, which unloads the old scene, makes an empty
 * one active and fills it from its document. A function-local static holds the active name, the
 * request and the last result.
 */
#include "platform/core/SceneManager.h"

#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/io/Document.h"

namespace sk {
namespace {

struct SceneState {
    std::string activeName;
    std::optional<std::string> pending;
    bool lastFailed = false;
};

SceneState& SS() {
    static SceneState s;
    return s;
}

}  // namespace

// A second request before the load replaces the first.
void SceneManager::LoadScene(std::string_view name) { SS().pending = std::string(name); }

const std::string& SceneManager::ActiveSceneName() { return SS().activeName; }

bool SceneManager::LoadPending() { return SS().pending.has_value(); }

bool SceneManager::LoadSceneNow(std::string_view name) {
    // Everything but the persistent objects goes.
    if (Scene* old = World::ActiveScene()) World::UnloadScene(old);
    Scene* scene = World::CreateScene(std::string(name), true);
    World::SetActiveScene(scene);
    SS().activeName = std::string(name);
    bool ok = Document::LoadScene(std::string(name), scene);
    SS().lastFailed = !ok;
    if (!ok) Debug::LogError(Concat("scene \"", name, "\" did not load cleanly"));
    return ok;
}

void SceneManager::ApplyPendingLoad() {
    if (!SS().pending) return;
    std::string name = *SS().pending;
    // Cleared before loading, so a request made during the load survives for the next call.
    SS().pending.reset();
    LoadSceneNow(name);
}

bool SceneManager::lastLoadFailed() { return SS().lastFailed; }

void SceneManager::Reset() { SS() = SceneState{}; }

}  // namespace sk
