/*
 * Reads the scenes and the configuration through the engine's own loaders and collects everything
 * wrong as lines of text in errors_. The scenes come first, because the play scene yields the room
 * count, the room roots and the player that the configuration checks measure against. Those
 * pointers lead into scenes that stay loaded until the configuration has been checked, and only
 * then are unloaded. From the configuration the path goes through levels to region templates,
 * waves and nodes, and through records to models and sprites. A check that lacks its input is
 * skipped, so that one fault does not bring a trail of follow-up lines.
 */
#include "level/LevelValidator.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "creatures/PathNode.h"
#include "creatures/Region.h"
#include "creatures/SpiderPath.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/Scenes.h"
#include "data/UnlockManager.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/io/Document.h"
#include "platform/io/Resources.h"
#include "platform/ui/Sprite.h"
#include "player/Player.h"
#include "player/arms/Boomb.h"
#include "player/arms/Bullet.h"
#include "player/arms/Flamethrower.h"
#include "player/arms/FlamethrowerBullet.h"
#include "creatures/Tag.h"
#include "platform/physics/Collider.h"

namespace sk {
namespace {

constexpr const char* CONFIG_FILE = "game_data.json";
// Models, sprites and templates are named by folder plus record name without an extension. A
// record named "Ant" leads to "ModelPrefab/Ant", and the loaders are asked for that path.
constexpr const char* MODELS = "ModelPrefab/";
// The shop, the manual and the unlock panel load icons and silhouettes from here; the progress
// bar spells the folder with a small letter.
constexpr const char* SPRITES = "WormSprites/";
// Differs from SPRITES only in the case of the first letter. On a file system that tells case
// apart these are two folders, so an icon shown in both places is looked up under each spelling.
constexpr const char* PROGRESS_SPRITES = "wormSprites/";

// The object path from its root, as documents write it.
std::string PathOf(const GameObject* g) {
    // Climbs from the object to its root and puts each parent's name in front, so a Lamp below
    // Room1 below Game gives "Game/Room1/Lamp".
    std::string path = g->name();
    for (const GameObject* p = g->parentObject(); p; p = p->parentObject()) path = p->name() + "/" + path;
    return path;
}

template <class T>
T* FindIn(const std::vector<GameObject*>& roots) {
    // The roots are searched in document order and the first match wins; further components of the
    // same type are not looked at.
    for (GameObject* root : roots)
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

template <class T>
std::vector<int> RepeatedIds(const std::vector<T>& records) {
    // Counting up to exactly 2 lists a repeated id once, however often it occurs: the ids 3, 5, 3,
    // 3 give just 3.
    std::map<int, int> seen;
    std::vector<int> repeated;
    for (const T& r : records)
        if (++seen[r.id] == 2) repeated.push_back(r.id);
    return repeated;
}

// A record that the interface shows with its display model, icon and silhouette.
struct ShownRecord {
    std::string object;  // "armsDatas id 3"
    // These three pointers lead into the records of the GameData being checked. They hold only
    // while that object lives and its tables do not grow or shrink, so a ShownRecord must not
    // outlast CheckRecords.
    const std::string* name;
    const std::string* iconName;
    const std::vector<std::string>* silhouetteName;
};

using RecordKey = std::pair<std::string, int>;  // table, id

template <class T>
void AddRecords(const char* table, const std::vector<T>& records, std::map<RecordKey, ShownRecord>& out) {
    // A later record with the same id replaces the earlier one, as in the game's maps.
    for (const T& r : records)
        out.insert_or_assign({table, r.id},
                             ShownRecord{Concat(table, " id ", r.id), &r.name, &r.iconName, &r.silhouetteName});
}

}  // namespace

// Runs once per validator, since the errors, counters and template cache are not reset here.
// CheckScenes must come before CheckConfig, which uses rooms_, roomRoots_ and player_.
std::vector<std::string> LevelValidator::Run() {
    Resources::ClearCache();
    CheckScenes();
    std::shared_ptr<GameData> gd;
    // Init runs inside the same capture as the reading, so error lines it logs are taken in as
    // well. When no object comes back, the configuration checks are skipped and the heard lines
    // stand alone.
    Keep(Heard([&] {
        gd = DataManager::GetInstance().ReadObject<GameData>("game_data");
        if (gd) gd->Init();
    }));
    if (gd) CheckConfig(*gd);
    // Unloading has to wait until here: the room roots and the player used by the configuration
    // checks belong to these scenes.
    for (Scene* scene : scenes_) World::UnloadScene(scene);
    scenes_.clear();
    return errors_;
}

void LevelValidator::Error(std::string_view file, std::string_view object, std::string_view field,
                           std::string_view message) {
    // Builds "file: object: field: message" and drops an empty object or field together with its
    // separator. For example "game_data.json: levels id 7: map: ..." has all parts, while a
    // missing scene gives only the file and the message.
    std::string line(file);
    for (std::string_view part : {object, field})
        if (!part.empty()) line += Concat(": ", part);
    errors_.push_back(Concat(line, ": ", message));
}

std::vector<std::string> LevelValidator::Heard(const std::function<void()>& load) {
    // The capture must exist before `load` runs, and its lines are read before it goes out of
    // scope. The return value is taken up by the lines, so callers hand the loaded object out
    // through a variable their lambda captures by reference.
    Debug::Capture capture;
    load();
    return capture.errors();
}

bool LevelValidator::Keep(const std::vector<std::string>& lines) {
    errors_.insert(errors_.end(), lines.begin(), lines.end());
    return lines.empty();
}

// ---- scenes ----

void LevelValidator::CheckScenes() {
    namespace fs = std::filesystem;
    // Sorted for two reasons: the error lines come in the same order whatever order the directory
    // is listed in, and the binary search below needs it. With the error code, a folder that
    // cannot be opened gives no names instead of an exception, and both needed scenes are then
    // reported as missing.
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(Resources::root()) / "Scenes", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) LoadScene(name);
    for (const char* needed : {Scenes::PLAY_SCENE, Scenes::SHOP_SCENE})
        if (!std::binary_search(names.begin(), names.end(), std::string(needed)))
            Error(Concat("Scenes/", needed, ".json"), "", "",
                  "the game loads this scene by name, but it does not exist");
}

void LevelValidator::LoadScene(const std::string& name) {
    const std::string file = Concat("Scenes/", name, ".json");
    std::optional<std::string> text = Resources::LoadText(Concat("Scenes/", name));
    // Counted before the text is tested, so an unreadable scene is part of scenesChecked() too.
    ++scenesChecked_;
    if (!text) {
        Error(file, "", "", "cannot be read");
        return;
    }
    // Not live: objects and fields are built as the game builds them, but no hook runs.
    Scene* scene = World::CreateScene(file, false);
    // Stored before the document is read, so Run unloads the scene even when the reading logs
    // errors.
    scenes_.push_back(scene);
    std::vector<GameObject*> roots;
    // The result of Keep is not used: a play scene with errors is still searched for its rooms and
    // player, so the configuration can be checked against what was built.
    Keep(Heard([&] { Document::LoadText(*text, file, scene, &roots); }));
    if (name == Scenes::PLAY_SCENE) ReadPlayScene(file, roots);
}

// Fills the members that later checks depend on. A missing controller or gameScene leaves rooms_
// without a value and roomRoots_ empty, which switches off the room checks instead of reporting
// every level.
void LevelValidator::ReadPlayScene(const std::string& file, const std::vector<GameObject*>& roots) {
    playSceneFile_ = file;
    GameManager* manager = FindIn<GameManager>(roots);
    if (!manager) {
        Error(file, "", "GameManager", "the play scene has no level controller");
    } else if (!manager->gameScene) {
        Error(file, PathOf(manager->gameObject()), "GameManager.gameScene",
              "not set: the levels' rooms cannot be found");
    } else {
        // Rooms are numbered from 1 in the order of these children, so a level's map value n means
        // roomRoots_[n - 1].
        rooms_ = manager->gameScene->transform()->childCount();
        roomsObject_ = PathOf(manager->gameScene.get());
        for (Transform* room : manager->gameScene->transform()->children()) {
            roomRoots_.push_back(room->gameObject());
            CheckCombustibles(file, *room->gameObject());
        }
    }
    // Looked for separately from the controller, so the weapons can be checked even when the rooms
    // were not found.
    player_ = FindIn<Player>(roots);
    if (!player_) Error(file, "", "Player", "the play scene has no player to hold the weapons");
}

// ---- configuration ----

void LevelValidator::CheckConfig(const GameData& gd) {
    if (gd.levels.empty()) Error(CONFIG_FILE, "", "levels", "empty: there is no level to play");
    auto repeated = [&](const char* table, const std::vector<int>& ids) {
        for (int id : ids)
            Error(CONFIG_FILE, table, "id",
                  Concat(id, " is given to more than one record; the later one replaces the earlier"));
    };
    // Repeated ids are reported first, since a later lookup by id sees only one of the records
    // that share it.
    repeated("levels", RepeatedIds(gd.levels));
    repeated("insertLevels", RepeatedIds(gd.insertLevels));
    repeated("armsDatas", RepeatedIds(gd.armsDatas));
    repeated("unlockDatas", RepeatedIds(gd.unlockDatas));
    repeated("wormManualDatas", RepeatedIds(gd.wormManualDatas));
    repeated("sceneDatas", RepeatedIds(gd.sceneDatas));
    repeated("levelProcesseDatas", RepeatedIds(gd.levelProcesseDatas));

    // Levels and reward levels pass through the same check; only the label in front of the id
    // tells them apart in the error lines.
    for (const LevelData& level : gd.levels) CheckLevel(gd, Concat("levels id ", level.id), level);
    for (const InsertLevel& level : gd.insertLevels) CheckLevel(gd, Concat("insertLevels id ", level.id), level);
    CheckWeapons(gd);
    CheckUnlockTrack(gd);

    const UserControl& uc = gd.userControl;
    if (uc.money.size() < 2)
        Error(CONFIG_FILE, "userControl", "money",
              Concat(uc.money.size(), " values; the payout range needs a lower and an upper bound"));
    if (uc.shopSpend.empty()) Error(CONFIG_FILE, "userControl", "shopSpend", "empty: the shop's purchase has no price");
    if (uc.shopGain.empty())
        Error(CONFIG_FILE, "userControl", "shopGain", "empty: the shop's coin advertisement grants nothing");
    CheckRecords(gd);
}

void LevelValidator::CheckLevel(const GameData& gd, const std::string& object, const LevelData& level) {
    ++levelsChecked_;
    // Skipped when the play scene gave no room count, which ReadPlayScene has already reported.
    // With 4 rooms, map 0 and map 5 are errors, while 1 to 4 pass.
    if (rooms_ && (level.map < 1 || level.map > *rooms_))
        Error(CONFIG_FILE, object, "map",
              Concat("room ", level.map, " is not one of the ", *rooms_, " rooms under ", roomsObject_, " in ",
                     playSceneFile_));
    if (!gd.armsDatasDict.Contains(level.Arms))
        Error(CONFIG_FILE, object, "Arms", Concat("no armsDatas record has id ", level.Arms));
    // The template is named by levelId, not by id, so several levels can share one template:
    // levelId 12 leads to "Level/Level_12".
    const std::string path = Concat("Level/Level_", level.levelId);
    // A missing file is reported for every level that names it, but a template that exists is read
    // and checked once. CheckPlaces runs for a level only when its template read cleanly and has a
    // Region.
    if (!Resources::ResolveFile(path, {".json"}))
        Error(CONFIG_FILE, object, "levelId", Concat("the region template ", path, " does not exist"));
    else if (GameObject* root = CheckRegionTemplate(path))
        CheckPlaces(path + ".json", object, level.map, *root);
}

void LevelValidator::CheckWeapons(const GameData& gd) {
    // The highest id decides the array size, not the number of records: ids 1, 2 and 5 need five
    // places.
    int needed = 0;
    for (const ArmsData& arms : gd.armsDatas) {
        if (arms.id < 1)
            Error(CONFIG_FILE, Concat("armsDatas id ", arms.id), "id",
                  "weapon ids start at 1: the player holds weapon n at index n - 1");
        needed = std::max(needed, arms.id);
    }
    // The missing player was reported with the scene. The ids have been checked by now, as that
    // needs no player.
    if (!player_) return;
    const std::vector<Ref<Arms>>& array = player_->ArmsArray;
    const std::string object = PathOf(player_->gameObject());
    if (static_cast<int>(array.size()) < needed)
        Error(playSceneFile_, object, "Player.ArmsArray",
              Concat("holds ", array.size(), " weapons; the weapon records need ", needed,
                     " (weapon id n at index n - 1)"));
    // Looks only at places inside the array, because one that is too short has its own error
    // above. An empty place that no record uses, such as index 2 when there is no weapon 3, is not
    // reported.
    for (const ArmsData& arms : gd.armsDatas)
        if (arms.id >= 1 && arms.id <= static_cast<int>(array.size()) && !array[arms.id - 1])
            Error(playSceneFile_, object, Concat("Player.ArmsArray[", arms.id - 1, "]"),
                  Concat("empty: weapon id ", arms.id, " has no weapon"));
    for (const ArmsData& arms : gd.armsDatas)
        if (arms.id >= 1 && arms.id <= static_cast<int>(array.size()) && array[arms.id - 1])
            CheckWeapon(arms, *array[arms.id - 1]);
}

// A weapon fires copies of its projectile template; the bomb is set off through its detonator.
void LevelValidator::CheckWeapon(const ArmsData& record, const Arms& arms) {
    const std::string object = PathOf(arms.gameObject());
    const std::string weapon = Concat("weapon \"", record.name, "\" (id ", record.id, ")");
    if (!arms.armsModel) {
        Error(playSceneFile_, object, "armsModel", Concat("not set: ", weapon, " cannot fire"));
    } else if (dynamic_cast<const Flamethrower*>(&arms)) {
        // The flame component may sit anywhere in the template, while the Bullet of other weapons
        // must be on the root itself. The Flamethrower case therefore has to be tested before the
        // general one.
        if (!arms.armsModel->GetComponentInChildren<FlamethrowerBullet>(true))
            Error(playSceneFile_, object, "armsModel",
                  Concat("the flame template of ", weapon, " has no FlamethrowerBullet: its fire lights nothing"));
    } else if (!arms.armsModel->GetComponent<Bullet>()) {
        Error(playSceneFile_, object, "armsModel",
              Concat("the projectile template of ", weapon, " has no Bullet on its root: its shots never fly"));
    }
    // Tested apart from the projectile, so a bomb can get an error for each. The button is tested
    // for null before its tag and collider are read.
    if (const auto* bomb = dynamic_cast<const Boomb*>(&arms);
        bomb && (!bomb->boombButton || !bomb->boombButton->CompareTag(Tag::DETONATOR) ||
                 !bomb->boombButton->GetComponent<Collider>()))
        Error(playSceneFile_, object, "boombButton",
              Concat("not a collider tagged \"detonator\": the bombs of ", weapon, " can only go off by the Space key"));
}

void LevelValidator::CheckRecords(const GameData& gd) {
    // Keyed by table and id, so weapon 1 and room 1 stay separate records. The map's order also
    // sets the order of the error lines: by table name, then by id.
    std::map<RecordKey, ShownRecord> records;
    AddRecords(UnlockManager::ARMS_DATAS, gd.armsDatas, records);
    AddRecords(UnlockManager::WORM_MANUAL_DATAS, gd.wormManualDatas, records);
    AddRecords(UnlockManager::SCENE_DATAS, gd.sceneDatas, records);

    // The progress bar shows the unlocks along the level track and the rooms of its segments.
    std::set<RecordKey> onProgressBar;
    for (const UnlockData& entry : gd.unlockDatas) {
        const std::string object = Concat("unlockDatas id ", entry.id);
        const RecordKey key{entry.typeName, entry.typeId};
        // An unknown table name is tested first, so such an entry gets one error and not a second
        // one about the missing id. An entry that names an existing record counts for the progress
        // bar only from order 1 up.
        if (entry.typeName != UnlockManager::ARMS_DATAS && entry.typeName != UnlockManager::WORM_MANUAL_DATAS &&
            entry.typeName != UnlockManager::SCENE_DATAS)
            Error(CONFIG_FILE, object, "typeName",
                  Concat("\"", entry.typeName, "\" is not armsDatas, wormManualDatas or sceneDatas"));
        else if (!records.count(key))
            Error(CONFIG_FILE, object, "typeId", Concat("no ", entry.typeName, " record has id ", entry.typeId));
        else if (entry.order >= 1)
            onProgressBar.insert(key);
    }
    for (const LevelProcessData& segment : gd.levelProcesseDatas) {
        const std::string object = Concat("levelProcesseDatas id ", segment.id);
        if (segment.sceneId.size() < 2)
            Error(CONFIG_FILE, object, "sceneId",
                  Concat(segment.sceneId.size(),
                         " values; the progress bar needs this room's scene and the next one's"));
        // Only the first two scene ids are looked at. With one value the size is reported above
        // and that value is still checked; a third value is ignored.
        for (size_t i = 0; i < std::min<size_t>(2, segment.sceneId.size()); ++i) {
            const RecordKey key{UnlockManager::SCENE_DATAS, segment.sceneId[i]};
            if (records.count(key))
                onProgressBar.insert(key);
            else
                Error(CONFIG_FILE, object, Concat("sceneId[", i, "]"),
                      Concat("no sceneDatas record has id ", key.second));
        }
    }

    for (const auto& [key, record] : records) {
        CheckModel(record.object, *record.name);
        // Scene records do not need their icon in the shop's folder. A weapon or worm on the
        // progress bar has its icon checked in both folders, so one wrong name can give two
        // errors.
        if (key.first != UnlockManager::SCENE_DATAS) CheckSprite(record.object, "iconName", SPRITES, *record.iconName);
        if (onProgressBar.count(key)) CheckSprite(record.object, "iconName", PROGRESS_SPRITES, *record.iconName);
        const std::vector<std::string>& silhouette = *record.silhouetteName;
        if (silhouette.size() < 2)
            Error(CONFIG_FILE, record.object, "silhouetteName",
                  Concat(silhouette.size(), " names; the unlock panel needs a background and a fill sprite"));
        // Checks the names that are there even when the list is too short, so a single wrong name
        // is reported along with the missing one.
        for (size_t i = 0; i < std::min<size_t>(2, silhouette.size()); ++i)
            CheckSprite(record.object, Concat("silhouetteName[", i, "]"), SPRITES, silhouette[i]);
    }
}

void LevelValidator::CheckModel(const std::string& object, const std::string& name) {
    if (name.empty()) {
        Error(CONFIG_FILE, object, "name", "empty: the display model cannot be found");
        return;
    }
    const std::string path = MODELS + name;
    std::optional<std::string> file;
    // Lines logged while the name is being resolved are put under the record that holds the name.
    // Lines from loading the template are kept as they come, since they concern the template's own
    // document.
    const std::vector<std::string> refused = Heard([&] { file = Resources::ResolveFile(path, {".json"}); });
    for (const std::string& line : refused) Error(CONFIG_FILE, object, "name", line);
    if (!refused.empty()) return;
    if (!file) Error(CONFIG_FILE, object, "name", Concat("the model template ", path, " does not exist"));
    else Keep(Heard([&] { Resources::LoadPrefab(path); }));
}

void LevelValidator::CheckSprite(const std::string& object, const std::string& field, std::string_view folder,
                                 const std::string& name) {
    if (name.empty()) {
        Error(CONFIG_FILE, object, field, "empty: no sprite is named");
        return;
    }
    const std::string path = Concat(folder, name);
    std::shared_ptr<Sprite> sprite;
    // Lines heard while loading are reported under the record's field. The message about a missing
    // sprite is only for the silent case, where nothing was logged and no sprite came back.
    const std::vector<std::string> lines = Heard([&] { sprite = Resources::Load<Sprite>(path); });
    for (const std::string& line : lines) Error(CONFIG_FILE, object, field, line);
    if (lines.empty() && !sprite) Error(CONFIG_FILE, object, field, Concat("the sprite ", path, " does not exist"));
}

// ---- region templates ----

GameObject* LevelValidator::CheckRegionTemplate(const std::string& path) {
    // A stored null is an answer too: a template that failed before returns null again without
    // being read or reported a second time.
    auto known = regionTemplates_.find(path);
    if (known != regionTemplates_.end()) return known->second;
    // The entry is made before loading, so a failing template also counts in templatesChecked().
    // The reference stays good because adding to a std::map does not move its elements.
    GameObject*& root = regionTemplates_[path];
    // A document that does not read cleanly is reported by its own lines; what was built of it
    // would only repeat them.
    if (!Keep(Heard([&] { root = Resources::LoadPrefab(path); })) || !root) return root = nullptr;
    const std::string file = path + ".json";
    CheckCombustibles(file, *root);
    if (Region* region = root->GetComponentInChildren<Region>(true)) {
        CheckRegion(file, *region);
    } else {
        Error(file, root->name(), "Region", "the template has no Region component");
        // Stored as null so that CheckPlaces is not run on a template without waves.
        root = nullptr;
    }
    return root;
}

void LevelValidator::CheckRegion(const std::string& file, const Region& region) {
    const std::string object = PathOf(region.gameObject());
    if (region.spiderPaths.empty()) Error(file, object, "Region.spiderPaths", "empty: the level has no wave");
    // Every wave that does not hide its creature takes the next viewpoint.
    size_t ordinary = 0;
    for (size_t i = 0; i < region.spiderPaths.size(); ++i) {
        const SpiderPath* path = region.spiderPaths[i].get();
        if (!path) {
            Error(file, object, Concat("Region.spiderPaths[", i, "]"), "empty");
            continue;
        }
        // An empty entry was skipped above and takes no viewpoint; CheckPlaces counts the same
        // way. Five waves of which two hide their creature need three viewpoints.
        if (!path->outLinePlace) ++ordinary;
        CheckPath(file, *path);
    }
    if (region.cameraPos.size() < ordinary)
        Error(file, object, "Region.cameraPos",
              Concat("too few viewpoints: ", region.cameraPos.size(), " for ", ordinary, " ordinary waves"));
    // Viewpoints beyond the number of ordinary waves are not used by this count, so an empty one
    // there is no error.
    for (size_t i = 0; i < std::min(ordinary, region.cameraPos.size()); ++i)
        if (!region.cameraPos[i]) Error(file, object, Concat("Region.cameraPos[", i, "]"), "empty");
}

void LevelValidator::CheckPath(const std::string& file, const SpiderPath& path) {
    const std::string object = PathOf(path.gameObject());
    if (path.pathNodes.empty()) {
        Error(file, object, "SpiderPath.pathNodes", "empty: the wave has no node");
        return;
    }
    // A hiding wave does not draw on Region.cameraPos, so it must bring its own view.
    if (path.outLinePlace && !path.viewNode)
        Error(file, object, "SpiderPath.viewNode", "not set: the camera has no view of the hiding place");
    int creatures = 0;
    // Remembers that some node's count is unknown. A total of 0 then proves nothing, and the error
    // about a wave without creatures is held back.
    bool nodeMissing = false;
    for (size_t i = 0; i < path.pathNodes.size(); ++i) {
        const GameObject* root = path.pathNodes[i].get();
        const PathNode* node = root ? root->GetComponentInChildren<PathNode>(true) : nullptr;
        if (!node) {
            nodeMissing = true;
            if (root) Error(file, PathOf(root), "PathNode", "the node root has no PathNode on it or below");
            else Error(file, object, Concat("SpiderPath.pathNodes[", i, "]"), "empty");
            continue;
        }
        if (node->transform()->childCount() == 0)
            Error(file, PathOf(node->gameObject()), "PathNode", "no path points: the node's object has no children");
        // A negative count is taken as 0, so that it cannot cancel another node's creatures: 3 and
        // -3 add up to 3.
        creatures += std::max(0, node->CreatureCount());
    }
    if (creatures == 0 && !nodeMissing)
        Error(file, object, "SpiderPath", "the wave has no creature: the counts of its nodes add up to 0");
}

}  // namespace sk
