#pragma once
#include <string>
#include <string_view>

namespace sk {

// Scenes are documents under the asset root: Scenes/<name>.json.
class SceneManager {
public:
    // Loads at the end of this frame; objects kept with DontDestroyOnLoad stay.
    static void LoadScene(std::string_view name);
    static const std::string& ActiveSceneName();
    // Loads now (start-up, tests). False, with a log line, when the scene cannot load.
    static bool LoadSceneNow(std::string_view name);

    static bool LoadPending();
    static void ApplyPendingLoad();
    static bool lastLoadFailed();
    static void Reset();
};

}  // namespace sk
