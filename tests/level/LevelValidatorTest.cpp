/*
 * Holds the level validator to silence on good assets and to one exact line for a single defect.
 * The good assets are the root in force when a test starts and a small one that the fixture writes
 * to a temporary folder and hands to Resources. A broken case writes that small root, changes or
 * removes one file and runs a new validator, so the order is write, point the store at it, break,
 * run. Because those cases expect a single line, they depend on the small root being clean, which
 * has a test of its own. TearDown deletes the folder.
 */
#include "level/LevelValidator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "platform/io/Resources.h"
#include "support/EngineFixture.h"

namespace sk::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A small asset root that validates clean; each broken case edits one snippet of it.
const std::map<std::string, std::string> kCleanFiles = {
    {"game_data.json", R"({
  "levels": [{"id": 1, "levelId": 1, "map": 1, "Arms": 1}],
  "insertLevels": [{"id": 101, "levelId": 1, "map": 1, "Arms": 1, "level": 2}],
  "adsConfig": {"retryAdSeq": []},
  "userControl": {"money": [50, 100], "shopSpend": [900], "shopGain": [100]},
  "armsDatas": [{"id": 1, "name": "Darts", "iconName": "icon_darts", "silhouetteName": ["back", "fill"]}],
  "unlockDatas": [{"id": 1, "typeName": "armsDatas", "typeId": 1, "order": 0},
                  {"id": 2, "typeName": "wormManualDatas", "typeId": 1, "order": 1, "needLevel": 3}],
  "wormManualDatas": [{"id": 1, "name": "Spider", "iconName": "icon_spider", "silhouetteName": ["back", "fill"]}],
  "sceneDatas": [{"id": 1, "name": "Bedroom", "iconName": "scene_bedroom", "silhouetteName": ["back", "fill"]}],
  "levelProcesseDatas": [{"id": 1, "startLevel": 1, "endLevel": 10, "sceneId": [1, 1]}]
})"},
    {"Scenes/PlayScene.json", R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager", "gameScene": "GameScene"}]},
  {"name": "GameScene", "children": [{"name": "Room_1", "children": [
    {"name": "Floor", "tag": "scene", "position": [0, -0.05, 0], "scale": [6, 0.1, 6], "components": [{"type": "BoxCollider"}]},
    {"name": "Wall", "tag": "scene", "position": [0, 1.5, 3], "scale": [6, 3, 0.1], "components": [{"type": "BoxCollider"}]}]}]},
  {"name": "Player", "components": [{"type": "Player", "ArmsArray": ["Player/Darts"]}],
   "children": [{"name": "Darts", "components": [{"type": "Darts", "armsModel": {"asset": "Prefabs/Dart"}}]}]},
  {"name": "Canvas", "components": [{"type": "Image", "sprite": "WormSprites/icon_darts"}]}]})"},
    {"Scenes/ShopScene.json", R"({"objects": []})"},
    {"Level/Level_1.json", R"({"objects": [{"name": "Level_1",
  "components": [{"type": "Region", "cameraPos": ["Level_1/View"],
                  "spiderPaths": ["Level_1/Wave", "Level_1/Hidden"]}],
  "children": [
    {"name": "View", "position": [0, 2, -2]},
    {"name": "Wave", "components": [{"type": "SpiderPath", "endTime": 20, "pathNodes": ["Level_1/Wave/Floor"]}],
     "children": [{"name": "Floor", "components": [{"type": "PathNode", "spiderCount": 1}],
                   "children": [{"name": "P0"}, {"name": "P1", "position": [1, 0, 1]}]}]},
    {"name": "Cupboard", "children": [{"name": "Inside"}]},
    {"name": "CupboardView", "position": [0, 2, -1]},
    {"name": "Hidden",
     "components": [{"type": "SpiderPath", "outLinePlace": "Level_1/Cupboard/Inside", "viewNode": "Level_1/CupboardView",
                     "pathNodes": ["Level_1/Hidden/Node"]}],
     "children": [{"name": "Node", "components": [{"type": "PathNode", "spiderCount": 2}],
                   "children": [{"name": "Spot", "position": [0, 0, 1]}]}]}]}]})"},
    {"ModelPrefab/Darts.json", R"({"name": "Darts"})"},
    {"Prefabs/Dart.json", R"({"name": "Dart", "components": [{"type": "DartsBullet"}]})"},
    {"ModelPrefab/Spider.json", R"({"name": "Spider"})"},
    {"ModelPrefab/Bedroom.json", R"({"name": "Bedroom"})"},
};
// Paths without extension; WriteCleanAssets adds ".png". WormSprites and wormSprites differ only
// in the case of the first letter and are two folders on a case-sensitive file system. The cases
// below need both: MissingIcon expects a complaint about WormSprites, MissingProgressBarIcon about
// wormSprites.
const char* const kCleanSprites[] = {"WormSprites/icon_darts", "WormSprites/icon_spider", "WormSprites/back",
                                     "WormSprites/fill", "wormSprites/icon_spider", "wormSprites/scene_bedroom"};

// One broken asset root: `from` replaced by `to` in `file` (the file removed when `from` is
// empty) and the one line the validator must report.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest demands.
    const char* name;
    // Relative to the asset root. With a snippet to replace it must be a key of kCleanFiles,
    // because the text comes from there; with none it can be whatever file WriteCleanAssets made,
    // a sprite included.
    const char* file;
    // Must occur exactly once in the clean text, so a snippet often carries some of its
    // surroundings. In UnknownWeapon the closing brace in "Arms": 1} picks the levels record,
    // since the insertLevels record goes on with a comma; SilhouetteWithoutFill starts at
    // "icon_darts" because three records share the same silhouette names.
    const char* from;
    // An empty string cuts the snippet out. The result should still parse as JSON, which is why
    // such snippets take a neighbouring comma with them.
    const char* to;
    // Compared as a whole line, so a change to the validator's wording, or to a name or id in the
    // clean files that it quotes, has to be made here too.
    const char* expected;
};

// GoogleTest finds this through the namespace of BrokenCase and prints the case by its name;
// without it a failure would show the struct as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// An edit must cause one error and no side effects. The crate in WaveHiddenFromItsViewpoint shows
// the care needed: it stands at z -0.5 and its top is at y 0.5 + 0.75 = 1.25. The line from View
// (0, 2, -2) to P0 (0, 0, 0) crosses z -0.5 at y 0.5, and the one to P1 (1, 0, 1) at y 1, so both
// are blocked. The line from CupboardView (0, 2, -1) to Spot (0, 0, 1) crosses at y 1.5, above the
// crate, so the hidden wave stays in view.
const BrokenCase kBrokenCases[] = {
    {"MissingRegionTemplate", "game_data.json", R"("id": 1, "levelId": 1)", R"("id": 1, "levelId": 7)",
     "game_data.json: levels id 1: levelId: the region template Level/Level_7 does not exist"},
    {"RoomBeyondThePlayScene", "game_data.json", R"("map": 1, "Arms": 1, "level")", R"("map": 3, "Arms": 1, "level")",
     "game_data.json: insertLevels id 101: map: room 3 is not one of the 1 rooms under GameScene in Scenes/PlayScene.json"},
    {"UnknownWeapon", "game_data.json", R"("Arms": 1})", R"("Arms": 4})",
     "game_data.json: levels id 1: Arms: no armsDatas record has id 4"},
    {"UnknownUnlockRecord", "game_data.json", R"("wormManualDatas", "typeId": 1)", R"("wormManualDatas", "typeId": 5)",
     "game_data.json: unlockDatas id 2: typeId: no wormManualDatas record has id 5"},
    {"UnknownUnlockTable", "game_data.json", R"("typeName": "armsDatas")", R"("typeName": "weapons")",
     R"(game_data.json: unlockDatas id 1: typeName: "weapons" is not armsDatas, wormManualDatas or sceneDatas)"},
    {"UnknownSceneId", "game_data.json", R"("sceneId": [1, 1])", R"("sceneId": [1, 2])",
     "game_data.json: levelProcesseDatas id 1: sceneId[1]: no sceneDatas record has id 2"},
    {"PayoutWithOneValue", "game_data.json", R"("money": [50, 100])", R"("money": [50])",
     "game_data.json: userControl: money: 1 values; the payout range needs a lower and an upper bound"},
    {"RepeatedLevelId", "game_data.json", R"("levels": [)", R"("levels": [{"id": 1, "levelId": 1}, )",
     "game_data.json: levels: id: 1 is given to more than one record; the later one replaces the earlier"},
    {"MissingConfigArray", "game_data.json",
     R"("sceneDatas": [{"id": 1, "name": "Bedroom", "iconName": "scene_bedroom", "silhouetteName": ["back", "fill"]}],)",
     "",
     R"(game_data: the member "sceneDatas" is missing)"},
    {"MissingIcon", "game_data.json", R"("iconName": "icon_darts")", R"("iconName": "icon_dart")",
     "game_data.json: armsDatas id 1: iconName: the sprite WormSprites/icon_dart does not exist"},
    {"MissingProgressBarIcon", "wormSprites/scene_bedroom.png", "", "",
     "game_data.json: sceneDatas id 1: iconName: the sprite wormSprites/scene_bedroom does not exist"},
    {"MissingModel", "game_data.json", R"("name": "Darts")", R"("name": "Dart")",
     "game_data.json: armsDatas id 1: name: the model template ModelPrefab/Dart does not exist"},
    {"SilhouetteWithoutFill", "game_data.json", R"("icon_darts", "silhouetteName": ["back", "fill"])",
     R"("icon_darts", "silhouetteName": ["back"])",
     "game_data.json: armsDatas id 1: silhouetteName: 1 names; the unlock panel needs a background and a fill sprite"},
    {"WeaponArrayShort", "Scenes/PlayScene.json", R"("ArmsArray": ["Player/Darts"])", R"("ArmsArray": [])",
     "Scenes/PlayScene.json: Player: Player.ArmsArray: holds 0 weapons; the weapon records need 1 (weapon id n at index n - 1)"},
    {"WeaponWithoutProjectile", "Scenes/PlayScene.json", R"(, "armsModel": {"asset": "Prefabs/Dart"})", "",
     "Scenes/PlayScene.json: Player/Darts: armsModel: not set: weapon \"Darts\" (id 1) cannot fire"},
    {"ProjectileThatCannotFly", "Prefabs/Dart.json", R"("components": [{"type": "DartsBullet"}])", R"("components": [])",
     "Scenes/PlayScene.json: Player/Darts: armsModel: the projectile template of weapon \"Darts\" (id 1) has no Bullet on its root: its shots never fly"},
    {"RoomsNotSet", "Scenes/PlayScene.json", R"(, "gameScene": "GameScene")", "",
     "Scenes/PlayScene.json: GameManager: GameManager.gameScene: not set: the levels' rooms cannot be found"},
    {"MissingSpriteInScene", "Scenes/PlayScene.json", R"("sprite": "WormSprites/icon_darts")", R"("sprite": "WormSprites/gone")",
     R"(Scenes/PlayScene.json: Canvas: Image.sprite: cannot load "WormSprites/gone")"},
    {"MissingShopScene", "Scenes/ShopScene.json", "", "",
     "Scenes/ShopScene.json: the game loads this scene by name, but it does not exist"},
    {"TemplateDocumentError", "Level/Level_1.json", R"("endTime": 20)", R"("endTme": 20)",
     "Level/Level_1.json: Level_1/Wave: SpiderPath.endTme: unknown field"},
    {"NoWave", "Level/Level_1.json", R"("spiderPaths": ["Level_1/Wave", "Level_1/Hidden"])", R"("spiderPaths": [])",
     "Level/Level_1.json: Level_1: Region.spiderPaths: empty: the level has no wave"},
    {"NoViewpoint", "Level/Level_1.json", R"("cameraPos": ["Level_1/View"])", R"("cameraPos": [])",
     "Level/Level_1.json: Level_1: Region.cameraPos: too few viewpoints: 0 for 1 ordinary waves"},
    {"HiddenWaveMadeOrdinaryNeedsAViewpoint", "Level/Level_1.json", R"("outLinePlace": "Level_1/Cupboard/Inside", )", "",
     "Level/Level_1.json: Level_1: Region.cameraPos: too few viewpoints: 1 for 2 ordinary waves"},
    {"HiddenWaveWithoutView", "Level/Level_1.json", R"(, "viewNode": "Level_1/CupboardView")", "",
     "Level/Level_1.json: Level_1/Hidden: SpiderPath.viewNode: not set: the camera has no view of the hiding place"},
    {"EmptyPath", "Level/Level_1.json", R"("pathNodes": ["Level_1/Wave/Floor"])", R"("pathNodes": [])",
     "Level/Level_1.json: Level_1/Wave: SpiderPath.pathNodes: empty: the wave has no node"},
    {"NodeRootWithoutNode", "Level/Level_1.json", R"("pathNodes": ["Level_1/Wave/Floor"])", R"("pathNodes": ["Level_1/View"])",
     "Level/Level_1.json: Level_1/View: PathNode: the node root has no PathNode on it or below"},
    {"NodeWithoutPoints", "Level/Level_1.json", R"("children": [{"name": "P0"}, {"name": "P1", "position": [1, 0, 1]}])",
     R"("children": [])",
     "Level/Level_1.json: Level_1/Wave/Floor: PathNode: no path points: the node's object has no children"},
    {"WaveWithoutCreature", "Level/Level_1.json", R"("spiderCount": 1)", R"("spiderCount": 0)",
     "Level/Level_1.json: Level_1/Wave: SpiderPath: the wave has no creature: the counts of its nodes add up to 0"},
    {"RoomWithoutGeometry", "Scenes/PlayScene.json", R"("name": "Room_1", "children": [)", R"("name": "Room_1", "unused": [)",
     R"(Scenes/PlayScene.json: GameScene/Room_1: levels id 1 plays in this room, but it has no collider tagged "scene" to stand in or walk on)"},
    {"PathPointOffEverySurface", "Level/Level_1.json", R"("position": [1, 0, 1])", R"("position": [1, 1.5, 1])",
     "Level/Level_1.json: Level_1/Wave/Floor/P1: levels id 1 (room 1): the path point is off every surface of the room"},
    {"PathPointOutsideTheRoom", "Level/Level_1.json", R"("position": [1, 0, 1])", R"("position": [1, 0, 9])",
     "Level/Level_1.json: Level_1/Wave/Floor/P1: levels id 1 (room 1): the path point is outside the room"},
    {"ViewpointOutsideTheRoom", "Level/Level_1.json", R"("position": [0, 2, -1])", R"("position": [0, 2, -7])",
     "Level/Level_1.json: Level_1/CupboardView: levels id 1 (room 1): the viewpoint is outside the room"},
    {"WaveHiddenFromItsViewpoint", "Level/Level_1.json", R"({"name": "View", "position": [0, 2, -2]},)",
     R"({"name": "View", "position": [0, 2, -2]}, {"name": "Crate", "position": [0.5, 0.5, -0.5],
        "scale": [4, 1.5, 0.2], "components": [{"type": "BoxCollider"}]},)",
     "Level/Level_1.json: Level_1/Wave: levels id 1 (room 1): no path point of the wave can be seen from its viewpoint Level_1/View"},
    {"CombustibleWithChildren", "Level/Level_1.json", R"({"name": "Cupboard", )", R"({"name": "Cupboard", "tag": "combustible", )",
     R"(Level/Level_1.json: Level_1/Cupboard: tag: "combustible" on an object with children: flames light only an object without children, so this one never burns)"},
    {"UnlockAtTheEndOfARewardLevel", "game_data.json", R"("needLevel": 3)", R"("needLevel": 2)",
     "game_data.json: unlockDatas id 2: needLevel: unlocks at the end of level 2, a reward level: the unlock panel skips reward levels, so the entry is never unlocked"},
    {"SeniorWeaponOnlyInTheShop", "game_data.json",
     R"(["back", "fill"]}],
  "unlockDatas": [{"id": 1, "typeName": "armsDatas", "typeId": 1, "order": 0})",
     R"(["back", "fill"], "isSenior": 1}],
  "unlockDatas": [{"id": 1, "typeName": "armsDatas", "typeId": 1, "order": -1})",
     "game_data.json: armsDatas id 1: isSenior: a senior weapon with no unlock entry on the level track: the shop sells only ordinary weapons, so nothing can give it"},
};

// Owns the temporary asset root. A test that wants it calls WriteCleanAssets itself, so a test
// that doesn't keeps the root that EngineFixture set up.
class LevelValidatorTest : public EngineFixture {
protected:
    // Runs after a failed ASSERT as well, so a broken case that stops early still has its folder
    // removed.
    void TearDown() override {
        // An empty path means that the test never made a folder, and there is nothing to delete.
        if (!root_.empty()) {
            std::error_code ec;
            // The error_code overload reports a failed delete through ec instead of throwing, so
            // leftovers on disk don't fail a test that passed.
            fs::remove_all(root_, ec);
        }
        EngineFixture::TearDown();
    }

    // Writes the clean asset root and points the resource store at it.
    void WriteCleanAssets() {
        // Assigned before the first Write, which builds its paths on root_.
        root_ = MakeTempDir("levelcheck");
        for (const auto& [file, text] : kCleanFiles) Write(file, text);
        // One real image from the source tree serves for every sprite name, since the cases turn
        // on whether a sprite can be found and not on what it shows.
        const fs::path png = fs::path(SKITTER_SOURCE_DIR) / "assets/UISprites/star.png";
        for (const char* sprite : kCleanSprites) {
            // copy_file doesn't create missing folders, so the sprite's own folder has to exist
            // first.
            fs::create_directories((fs::path(root_) / sprite).parent_path());
            fs::copy_file(png, fs::path(root_) / (std::string(sprite) + ".png"));
        }
        // Broken cases change their file after this call but before Run, so no test here loads
        // anything from the root in between.
        Resources::SetRoot(root_);
    }

    // Creates the folders on the way and replaces a file that is already there, which is how a
    // broken case overwrites its clean version.
    void Write(const std::string& file, const std::string& text) {
        fs::path path = fs::path(root_) / file;
        fs::create_directories(path.parent_path());
        // The stream is a temporary: it is destroyed at the end of the statement, which flushes
        // and closes the file before the caller goes on.
        std::ofstream(path) << text;
    }

    // Empty until WriteCleanAssets runs; TearDown reads that as "nothing to remove".
    std::string root_;
};

// Sets no root of its own, so it checks the assets that EngineFixture leaves in place. The joined
// list puts every error in the failure message, one per line, so a single run shows all that has
// to be mended.
TEST_F(LevelValidatorTest, ShippedAssetsAreClean) {
    const std::vector<std::string> errors = LevelValidator().Run();
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors:\n" << Join(errors, "\n");
}

TEST_F(LevelValidatorTest, CleanFixtureIsClean) {
    WriteCleanAssets();
    // Kept in a variable because the counters are read from the same validator after Run.
    LevelValidator validator;
    EXPECT_THAT(validator.Run(), IsEmpty());
    // The play scene and the shop scene. The counts guard against an empty result that comes from
    // having checked nothing.
    EXPECT_EQ(validator.scenesChecked(), 2);
    // One record in levels and one in insertLevels.
    EXPECT_EQ(validator.levelsChecked(), 2);
    // Both records have levelId 1 and so share Level/Level_1.json, which counts once.
    EXPECT_EQ(validator.templatesChecked(), 1);
}

// WithParamInterface adds the parameter to a fixture that already derives from the GoogleTest base
// class. As a suite of its own it leaves the plain TEST_F tests above without a parameter.
class LevelValidatorBrokenTest : public LevelValidatorTest, public ::testing::WithParamInterface<BrokenCase> {};

// Breaks the clean root in one place and expects one line. This also pins down that a defect sets
// off no follow-up errors: with sceneDatas cut out, the sceneId entries that refer to it must not
// be reported as well.
TEST_P(LevelValidatorBrokenTest, ReportsTheOneError) {
    const BrokenCase& c = GetParam();
    WriteCleanAssets();
    // Tests the first character, which is the terminator when the string is empty; the pointer
    // itself must not be null.
    if (*c.from) {
        // A copy of the clean text, so the shared map stays unchanged for the next case. at()
        // throws if the file isn't in the map.
        std::string text = kCleanFiles.at(c.file);
        // Without these two checks a stale snippet would leave the file clean or change the wrong
        // record, and the failure would seem to be the validator's. Searching again from at + 1
        // finds a second match even if it overlaps the first.
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        ASSERT_EQ(text.find(c.from, at + 1), std::string::npos) << "ambiguous: " << c.from;
        // replace changes text in place and returns it, so the whole edited file is written over
        // the clean one.
        Write(c.file, text.replace(at, std::string(c.from).size(), c.to));
    } else {
        // remove returns false when there was no such file, so a misspelt path fails here and not
        // as a missing error below.
        ASSERT_TRUE(fs::remove(fs::path(root_) / c.file)) << c.file;
    }
    // Matches a list of exactly one element equal to the expected line; an empty list, a second
    // error or different wording fails.
    EXPECT_THAT(LevelValidator().Run(), ElementsAre(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelValidatorBrokenTest, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sk::test
