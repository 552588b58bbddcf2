#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sk {

class GameObject;
class Arms;
class Player;
struct ArmsData;
class Region;
class Scene;
class SpiderPath;
struct GameData;
struct LevelData;

// Checks the designer data under the asset root: the configuration "game_data", every scene,
// the region template of every level and reward level, and the templates and sprites they
// name. Each error that would make the game fail at run time becomes one line naming the file,
// the object and the field; the error lines the engine logs while reading a document are taken
// in as they are.
class LevelValidator {
public:
    // Runs every check over Resources::root() and returns the error lines in the order found;
    // one run per validator. The resource caches are cleared first, so that every document is
    // read, and its errors heard, afresh.
    std::vector<std::string> Run();

    int scenesChecked() const { return scenesChecked_; }
    int levelsChecked() const { return levelsChecked_; }
    int templatesChecked() const { return static_cast<int>(regionTemplates_.size()); }

    static constexpr const char* CONFIG_FILE_NAME = "game_data.json";

private:
    // The extent of a room's geometry tagged "scene"; not solid when it has none.
    struct RoomShape {
        std::string object;
        bool solid = false;
        Vector3 min, max;
        bool Inside(Vector3 p) const;
    };

    void Error(std::string_view file, std::string_view object, std::string_view field, std::string_view message);
    // Runs `load` and returns the error lines it logged, keeping them out of the engine's log.
    static std::vector<std::string> Heard(const std::function<void()>& load);
    // Takes the heard lines as errors; true when there were none.
    bool Keep(const std::vector<std::string>& lines);

    void CheckScenes();
    void LoadScene(const std::string& name);
    void ReadPlayScene(const std::string& file, const std::vector<GameObject*>& roots);

    void CheckConfig(const GameData& gd);
    void CheckLevel(const GameData& gd, const std::string& object, const LevelData& level);
    // The template's root when it reads cleanly (read once, checked once), else nothing.
    GameObject* CheckRegionTemplate(const std::string& path);
    RoomShape ShapeOfRoom(int map);
    // Where a level's creatures walk and whether its views see them, in the level's room.
    void CheckPlaces(const std::string& file, const std::string& level, int map, const GameObject& root);
    void CheckCombustibles(const std::string& file, const GameObject& root);
    void CheckUnlockTrack(const GameData& gd);
    void CheckRegion(const std::string& file, const Region& region);
    void CheckPath(const std::string& file, const SpiderPath& path);
    void CheckWeapons(const GameData& gd);
    void CheckWeapon(const ArmsData& record, const Arms& arms);
    void CheckRecords(const GameData& gd);
    void CheckModel(const std::string& object, const std::string& name);
    void CheckSprite(const std::string& object, const std::string& field, std::string_view folder,
                     const std::string& name);

    std::vector<std::string> errors_;
    std::vector<Scene*> scenes_;  // unloaded at the end of the run
    int scenesChecked_ = 0;
    std::string playSceneFile_;
    std::optional<int> rooms_;  // children of the play scene's gameScene
    std::string roomsObject_;
    Ref<Player> player_;
    std::vector<GameObject*> roomRoots_;  // the children of gameScene, room 1 first
    std::map<std::string, GameObject*> regionTemplates_;
    std::set<std::pair<std::string, int>> placesChecked_;  // template file, room
    std::set<int> emptyRoomsReported_;
    int levelsChecked_ = 0;
};

}  // namespace sk
