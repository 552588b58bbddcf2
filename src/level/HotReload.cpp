/*
 * Rehearses a reload before doing it: the configuration, the room documents and the level's region
 * template are read while their errors are captured, and the first problem ends the run through
 * Refuse. Once all of them pass, it saves the progress, clears the resource cache, loads the
 * configuration again and reloads the active scene.
 */
#include "level/HotReload.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "creatures/Region.h"
#include "data/DataManager.h"
#include "data/G.h"
#include "data/GameData.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/io/Document.h"
#include "platform/io/Resources.h"

namespace sk {
namespace {

constexpr const char* ROOMS = "Rooms";

// Returns false so that Run can log the reason and leave in one statement.
bool Refuse(const std::string& file, const std::string& why) {
    Debug::LogError(Concat("hot reload: ", file, ": ", why, "; the level goes on unchanged"));
    return false;
}

}  // namespace

std::optional<std::string> HotReload::DocumentError(const std::string& path, bool needsRegion) {
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return std::string("cannot be read");
    // Built into a scene of its own that never runs: only the reading is tried.
    Scene* scene = World::CreateScene(path, false);
    std::vector<GameObject*> roots;
    std::vector<std::string> errors;
    bool region = false;
    {
        // The errors are copied out before the capture ends with this block, and the Region search
        // runs before the unload because the roots belong to the scene. A read error is returned
        // ahead of an empty document, and that ahead of a missing Region.
        Debug::Capture capture;
        Document::LoadText(*text, path + ".json", scene, &roots);
        errors = capture.errors();
        region = std::any_of(roots.begin(), roots.end(),
                             [](GameObject* r) { return r->GetComponentInChildren<Region>(true) != nullptr; });
    }
    World::UnloadScene(scene);
    if (!errors.empty()) return errors.front();
    if (roots.empty()) return std::string("holds no object");
    if (needsRegion && !region) return std::string("the template has no Region component");
    return std::nullopt;
}

bool HotReload::Run(int level, int rooms) {
    std::shared_ptr<GameData> gd;
    std::vector<std::string> errors;
    {
        // This copy serves for checking; G::dc loads again once the tests pass. Init runs inside
        // the capture too, so an error it logs also refuses the reload.
        Debug::Capture capture;
        gd = DataManager::GetInstance().ReadObject<GameData>("game_data");
        if (gd) gd->Init();
        errors = capture.errors();
    }
    if (!errors.empty()) return Refuse("game_data.json", errors.front());
    if (!gd) return Refuse("game_data.json", "cannot be read");
    if (gd->levels.empty()) return Refuse("game_data.json", "\"levels\" is empty");

    namespace fs = std::filesystem;
    std::vector<std::string> roomFiles;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(Resources::root()) / ROOMS, ec))
        if (e.path().extension() == ".json") roomFiles.push_back(Concat(ROOMS, "/", e.path().stem().string()));
    // Directory order is unspecified; sorting makes the first refused file the same on each run.
    std::sort(roomFiles.begin(), roomFiles.end());
    for (const std::string& room : roomFiles)
        if (auto error = DocumentError(room, false)) return Refuse(room + ".json", *error);

    const LevelData next = GameManager::LevelToPlay(*gd, level);
    // Rooms are numbered from 1: with 12 rooms, maps 1 to 12 pass, while 0 and 13 are refused.
    if (next.map < 1 || next.map > rooms)
        return Refuse("game_data.json", Concat("level ", level, ": map ", next.map, " is not one of the ", rooms, " rooms"));
    const std::string region = Concat("Level/Level_", next.levelId);
    if (auto error = DocumentError(region, true)) return Refuse(region + ".json", *error);

    // Everything reads: keep the coins, drop the cached documents, take the new configuration
    // and play the level again. The old configuration stays alive until the next reload, since
    // the scene being left still points into it until it is gone.
    static std::shared_ptr<GameData> retired;
    G::dc.Save();
    retired = G::dc.gd;
    Resources::ClearCache();
    G::dc.Load();
    Debug::Log(Concat("hot reload: game_data.json, ", roomFiles.size(), " rooms and ", region,
                      ".json reread; level ", level, " restarts"));
    SceneManager::LoadScene(SceneManager::ActiveSceneName());
    return true;
}

}  // namespace sk
