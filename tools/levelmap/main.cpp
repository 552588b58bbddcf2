// levelmap --assets DIR --out DIR: one picture per level seen from above, level_<id>.png for
// the ordinary levels and reward_<id>.png for the reward levels (by the record's id). Data is
// read through the game's own loaders: the configuration, the play scene with its rooms, and
// the region templates. Exit 1 when a level could not be drawn (one line each), 2 on misuse.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/Runtime.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/Scenes.h"
#include "level/GameManager.h"
#include "levelmap/LevelMap.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/io/Document.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"

namespace fs = std::filesystem;

namespace sk::tools {
namespace {

// The play scene, built but not live: no hook runs.
struct PlayScene {
    // Filled by LoadPlayScene and released by main with World::UnloadScene, which has to wait for
    // the last map because DrawOne reads the manager out of this scene.
    Scene* scene = nullptr;
    // Null when the scene could not be read or has no GameManager. DrawOne uses it unchecked, so
    // main tests it first.
    const GameManager* manager = nullptr;
    float verticalFov = 60;
};

// Each failure prints its reason here and leaves the pieces it could not find null, so main only
// has to test them and return 1.
PlayScene LoadPlayScene() {
    PlayScene play;
    const std::string file = Concat("Scenes/", Scenes::PLAY_SCENE, ".json");
    std::optional<std::string> text = Resources::LoadText(Concat("Scenes/", Scenes::PLAY_SCENE));
    if (!text) {
        std::fprintf(stderr, "levelmap: %s cannot be read\n", file.c_str());
        return play;
    }
    play.scene = World::CreateScene(file, false);
    std::vector<GameObject*> roots;
    Document::LoadText(*text, file, play.scene, &roots);
    // The first GameManager in root order wins, while a later camera named Main Camera overrides
    // an earlier one. With no such camera the 60 degrees of PlayScene stay.
    for (GameObject* root : roots) {
        if (!play.manager) play.manager = root->GetComponentInChildren<GameManager>(true);
        for (const Camera* c : root->GetComponentsInChildren<Camera>(true))
            if (c->gameObject()->name() == "Main Camera") play.verticalFov = c->fieldOfView;
    }
    if (!play.manager) std::fprintf(stderr, "levelmap: %s: GameManager: the play scene has no level controller\n", file.c_str());
    else if (!play.manager->gameScene)
        std::fprintf(stderr, "levelmap: %s: GameManager.gameScene: not set, the rooms cannot be found\n", file.c_str());
    return play;
}

// Points into the lists of GameData, so that object must outlive the jobs and its lists must not
// change once the jobs are built.
struct MapJob {
    const LevelData* record;
    bool reward;
    int level;  // the level number it is played at
};

bool DrawOne(const PlayScene& play, const MapJob& job, const fs::path& out) {
    const LevelData& r = *job.record;
    const std::string object = Concat(job.reward ? "insertLevels" : "levels", " id ", r.id);
    const GameObject* rooms = play.manager->gameScene.get();
    const int roomCount = rooms->transform()->childCount();
    // Rooms count from 1 but children from 0: with 3 rooms, map 3 passes and takes GetChild(2)
    // below, while 0 and 4 are refused here.
    if (r.map < 1 || r.map > roomCount) {
        std::fprintf(stderr, "levelmap: game_data.json: %s: map: room %d is not one of the %d rooms\n", object.c_str(),
                     r.map, roomCount);
        return false;
    }
    const std::string path = Concat("Level/Level_", r.levelId);
    // Tested ahead of LoadPrefab so that a missing template is reported with the record and field
    // that name it.
    if (!Resources::ResolveFile(path, {".json"})) {
        std::fprintf(stderr, "levelmap: game_data.json: %s: levelId: the region template %s does not exist\n",
                     object.c_str(), path.c_str());
        return false;
    }
    const GameObject* region = Resources::LoadPrefab(path);
    if (!region) return false;  // the document's own error lines are logged

    LevelMapInput in;
    const GameObject* room = rooms->transform()->GetChild(r.map - 1)->gameObject();
    in.room = room;
    in.region = region;
    // Without a region parent the matrix stays the identity and the template keeps its own
    // coordinates.
    if (const GameObject* parent = play.manager->regionGameObject.get())
        in.regionToWorld = parent->transform()->localToWorldMatrix();
    in.verticalFov = play.verticalFov;
    in.title = job.reward ? Concat("Reward level before level ", job.level, " (record ", r.id, "): Level_", r.levelId,
                                   " in room ", r.map, " (", room->name(), ")")
                          : Concat("Level ", job.level, " (record ", r.id, "): Level_", r.levelId, " in room ", r.map,
                                   " (", room->name(), ")");
    // The prefix keeps the two lists apart: records with id 3 in both give level_3.png and
    // reward_3.png.
    const fs::path file = out / Concat(job.reward ? "reward_" : "level_", r.id, ".png");
    if (!DrawLevelMap(in, file.string())) {
        std::fprintf(stderr, "levelmap: %s cannot be written\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace
}  // namespace sk::tools

int main(int argc, char** argv) {
    using namespace sk;
    using namespace sk::tools;
    std::string assets, out;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // An option that comes last without its value fails the i + 1 test and ends in the usage
        // message; a repeated option takes its last value.
        if (arg == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else {
            std::fputs("usage: levelmap --assets DIR --out DIR\n", stderr);
            return 2;
        }
    }
    if (out.empty()) {
        std::fputs("usage: levelmap --assets DIR --out DIR\n", stderr);
        return 2;
    }
    if (assets.empty()) assets = Runtime::FindAssets(argv[0]);
    std::error_code ec;
    if (!fs::is_directory(assets, ec)) {
        std::fprintf(stderr, "levelmap: no asset folder at %s\n", assets.c_str());
        return 2;
    }
    // The result is left to the next test, which also accepts a folder that already existed.
    fs::create_directories(out, ec);
    if (!fs::is_directory(out, ec)) {
        std::fprintf(stderr, "levelmap: cannot make the folder %s\n", out.c_str());
        return 2;
    }

    Engine::Init();
    // Must precede LoadPlayScene, whose Resources paths are relative to this root.
    Resources::SetRoot(assets);
    std::shared_ptr<GameData> gd = DataManager::GetInstance().ReadObject<GameData>("game_data");
    PlayScene play = LoadPlayScene();
    if (!gd || !play.manager || !play.manager->gameScene) {
        Engine::Shutdown();
        return 1;
    }
    // Runs before the jobs take pointers into the lists, so nothing it does to them can leave a
    // job dangling.
    gd->Init();
    std::vector<MapJob> jobs;
    for (const LevelData& l : gd->levels) jobs.push_back({&l, false, l.id});
    for (const InsertLevel& l : gd->insertLevels) jobs.push_back({&l, true, l.level});
    int drawn = 0, failed = 0;
    // The conditional picks which counter to raise, and a failed level does not stop the ones
    // after it.
    for (const MapJob& job : jobs) (DrawOne(play, job, out) ? drawn : failed)++;
    // The temporary string from Concat lives until the whole printf call ends, so its c_str() is
    // still valid there.
    std::printf("levelmap: %d maps in %s%s\n", drawn, out.c_str(),
                failed ? Concat(", ", failed, " levels could not be drawn").c_str() : "");
    World::UnloadScene(play.scene);
    Engine::Shutdown();
    return failed ? 1 : 0;
}
