/*
 * Ties the JSON member names of the designer's tables to their records, checks that the required
 * arrays are present and builds the lookups over them. Data passes through in a fixed order: the
 * arrays are filled from the text, MissingMember examines the same text again, and Init then
 * builds the id maps and the unlock list. These hold pointers to array elements, so the arrays
 * must not grow, shrink or be reordered after Init. The map-based queries find nothing before Init
 * has run, while GetLevelProgress and GetLevelData read the arrays directly.
 */
#include "data/GameData.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"
#include "platform/io/JsonUtility.h"

namespace sk {

SK_RECORD(LevelData) {
    r.Field("id", &LevelData::id);
    r.Field("levelId", &LevelData::levelId);
    r.Field("map", &LevelData::map);
    r.Field("Arms", &LevelData::Arms);
    r.Field("spiderCount", &LevelData::spiderCount);
    r.Field("AtkTime", &LevelData::AtkTime);
    r.Field("showAd", &LevelData::showAd);
}

// Lists the inherited LevelData members beside its own level, so a member added to LevelData needs
// a line here as well to be read for reward levels.
SK_RECORD(InsertLevel) {
    r.Field("id", &InsertLevel::id);
    r.Field("levelId", &InsertLevel::levelId);
    r.Field("map", &InsertLevel::map);
    r.Field("Arms", &InsertLevel::Arms);
    r.Field("spiderCount", &InsertLevel::spiderCount);
    r.Field("AtkTime", &InsertLevel::AtkTime);
    r.Field("showAd", &InsertLevel::showAd);
    r.Field("level", &InsertLevel::level);
}

SK_RECORD(AdsConfig) {
    r.Field("masterSwitch", &AdsConfig::masterSwitch);
    r.Field("retryAdSeq", &AdsConfig::retryAdSeq);
    r.Field("retryAdPeriod", &AdsConfig::retryAdPeriod);
    r.Field("noNextLevelAdsDays", &AdsConfig::noNextLevelAdsDays);
    r.Field("nextLevelSafeDuration", &AdsConfig::nextLevelSafeDuration);
    r.Field("interstitialLevel", &AdsConfig::interstitialLevel);
}

SK_RECORD(UserControl) {
    r.Field("money", &UserControl::money);
    r.Field("shopSpend", &UserControl::shopSpend);
    r.Field("shopGain", &UserControl::shopGain);
}

SK_RECORD(ArmsData) {
    r.Field("id", &ArmsData::id);
    r.Field("name", &ArmsData::name);
    r.Field("displayName", &ArmsData::displayName);
    r.Field("iconName", &ArmsData::iconName);
    r.Field("silhouetteName", &ArmsData::silhouetteName);
    r.Field("isSenior", &ArmsData::isSenior);
}

SK_RECORD(UnlockData) {
    r.Field("id", &UnlockData::id);
    r.Field("typeName", &UnlockData::typeName);
    r.Field("typeId", &UnlockData::typeId);
    r.Field("order", &UnlockData::order);
    r.Field("needLevel", &UnlockData::needLevel);
    r.Field("ad", &UnlockData::ad);
    r.Field("level", &UnlockData::level);
}

SK_RECORD(WormManualData) {
    r.Field("id", &WormManualData::id);
    r.Field("name", &WormManualData::name);
    r.Field("displayName", &WormManualData::displayName);
    r.Field("iconName", &WormManualData::iconName);
    r.Field("silhouetteName", &WormManualData::silhouetteName);
}

SK_RECORD(SceneData) {
    r.Field("id", &SceneData::id);
    r.Field("name", &SceneData::name);
    r.Field("displayName", &SceneData::displayName);
    r.Field("iconName", &SceneData::iconName);
    r.Field("silhouetteName", &SceneData::silhouetteName);
}

SK_RECORD(LevelProcessData) {
    r.Field("id", &LevelProcessData::id);
    r.Field("startLevel", &LevelProcessData::startLevel);
    r.Field("endLevel", &LevelProcessData::endLevel);
    r.Field("sceneId", &LevelProcessData::sceneId);
}

// The maps are derived and never read from or written to the file.
SK_RECORD(GameData) {
    r.Field("levels", &GameData::levels);
    r.Field("adsConfig", &GameData::adsConfig);
    r.Field("userControl", &GameData::userControl);
    r.Field("insertLevels", &GameData::insertLevels);
    r.Field("maxRetryAdSeqId", &GameData::maxRetryAdSeqId);
    r.Field("armsDatas", &GameData::armsDatas);
    r.Field("unlockDatas", &GameData::unlockDatas);
    r.Field("wormManualDatas", &GameData::wormManualDatas);
    r.Field("sceneDatas", &GameData::sceneDatas);
    r.Field("levelProcesseDatas", &GameData::levelProcesseDatas);
    // The file's "unlockDataList" goes into givenUnlockDataList because the member of that name
    // holds pointers, which Init rebuilds from both sources.
    r.Field("unlockDataList", &GameData::givenUnlockDataList);
}

namespace {

// Reading records cannot tell an absent array from an empty one; this value notes that its
// member was there at all, whatever it held.
struct MemberSeen {
    bool seen = false;
};

// Ignores the value and reports success whatever it is, so an empty array counts as present.
// Whether the value has the right form is left to the reading of the real GameData.
bool ReadMemberSeen(void* dst, const void*, std::string&) {
    static_cast<MemberSeen*>(dst)->seen = true;
    return true;
}

struct AdsConfigArrays {
    MemberSeen retryAdSeq;
};

struct UserControlArrays {
    MemberSeen shopGain;
};

// The arrays that Init walks.
struct GameDataArrays {
    // Mirrors the nesting of GameData, so that a flag inside adsConfig or userControl is set by
    // the member at the same place in the text.
    MemberSeen levels;
    MemberSeen insertLevels;
    AdsConfigArrays adsConfig;
    UserControlArrays userControl;
    MemberSeen armsDatas;
    MemberSeen unlockDatas;
    MemberSeen wormManualDatas;
    MemberSeen levelProcesseDatas;
    MemberSeen sceneDatas;
};

}  // namespace

// Puts the presence reader in place of member-by-member reading; without it a MemberSeen would not
// note an array.
SK_RECORD(MemberSeen) { r.info().readJson = &ReadMemberSeen; }

SK_RECORD(AdsConfigArrays) { r.Field("retryAdSeq", &AdsConfigArrays::retryAdSeq); }

SK_RECORD(UserControlArrays) { r.Field("shopGain", &UserControlArrays::shopGain); }

// The keys have to equal those in the GameData record above. A key renamed in one place alone
// would make an array that is there look missing, and ReadObject would then reject the whole
// configuration.
SK_RECORD(GameDataArrays) {
    r.Field("levels", &GameDataArrays::levels);
    r.Field("insertLevels", &GameDataArrays::insertLevels);
    r.Field("adsConfig", &GameDataArrays::adsConfig);
    r.Field("userControl", &GameDataArrays::userControl);
    r.Field("armsDatas", &GameDataArrays::armsDatas);
    r.Field("unlockDatas", &GameDataArrays::unlockDatas);
    r.Field("wormManualDatas", &GameDataArrays::wormManualDatas);
    r.Field("levelProcesseDatas", &GameDataArrays::levelProcesseDatas);
    r.Field("sceneDatas", &GameDataArrays::sceneDatas);
}

// Parses the text a second time, into presence flags only. When adsConfig is absent altogether,
// its inner flag stays false and the result is "adsConfig.retryAdSeq". The order of the table
// decides which name is returned when several are missing: without levels and armsDatas, the
// answer is "levels".
std::string GameData::MissingMember(std::string_view text) {
    GameDataArrays seen;
    JsonUtility::FromJson(text, seen, "game_data");
    const std::pair<const char*, bool> members[] = {
        {"levels", seen.levels.seen},
        {"insertLevels", seen.insertLevels.seen},
        {"adsConfig.retryAdSeq", seen.adsConfig.retryAdSeq.seen},
        {"userControl.shopGain", seen.userControl.shopGain.seen},
        {"armsDatas", seen.armsDatas.seen},
        {"unlockDatas", seen.unlockDatas.seen},
        {"wormManualDatas", seen.wormManualDatas.seen},
        {"levelProcesseDatas", seen.levelProcesseDatas.seen},
        {"sceneDatas", seen.sceneDatas.seen},
    };
    for (auto& [name, present] : members)
        if (!present) return name;
    return {};
}

namespace {
// Takes the vector by reference because the map keeps the addresses of its elements. Of records
// sharing an id the last one wins but keeps the first one's place: ids 1, 2, 1 enumerate as the
// third record, then the second.
template <class T>
void BuildMap(std::vector<T>& records, IdMap<T>& map) {
    for (T& record : records) map.Set(record.id, &record);
}
}  // namespace

void GameData::Init() {
    BuildMap(levels, levelDict);
    BuildMap(insertLevels, insertLevelsDict);
    // Raises the value read from the file and does not lower it: with 0 in the file and the
    // sequence 3, 7, 5 it becomes 7, with 9 in the file it stays 9.
    for (int v : adsConfig.retryAdSeq) maxRetryAdSeqId = std::max(maxRetryAdSeqId, v);
    BuildMap(armsDatas, armsDatasDict);
    BuildMap(unlockDatas, unlockDatasDict);
    BuildMap(wormManualDatas, wormManualDatasDict);
    BuildMap(levelProcesseDatas, levelProcesseDatasDict);
    BuildMap(sceneDatas, sceneDatasDict);

    // Cleared first so that a repeated Init does not list the entries twice. The given entries go
    // in ahead of unlockDatas, and the stable sort keeps them ahead where order and id are both
    // equal.
    unlockDataList.clear();
    for (UnlockData& entry : givenUnlockDataList) unlockDataList.push_back(&entry);
    for (UnlockData& entry : unlockDatas) unlockDataList.push_back(&entry);
    std::stable_sort(unlockDataList.begin(), unlockDataList.end(), [](const UnlockData* a, const UnlockData* b) {
        return a->order != b->order ? a->order < b->order : a->id < b->id;
    });

    // Each level-track entry unlocks needLevel levels after the one before it, counting from 1.
    int a = 1;
    // Two entries with needLevel 2 and 3 get levels 3 and 6. Entries with an order below 1 are off
    // the track: they neither receive a level here nor move the count. The level is written to the
    // record in unlockDatas found by id, so a given entry's own level stays as read. An unknown id
    // is logged, yet its needLevel still pushes back the entries after it.
    for (const UnlockData* entry : unlockDataList) {
        if (entry->order < 1) continue;
        a += entry->needLevel;
        if (UnlockData* record = unlockDatasDict.Find(entry->id)) record->level = a;
        else Debug::LogError(Concat("game_data: unlockDataList names the unlock id ", entry->id, ", which unlockDatas lacks"));
    }
}

// Both ends belong to a segment: with segments 1 to 10 and 10 to 20, level 10 yields the first.
// The result points into the table, so a change through it changes the configuration.
LevelProcessData* GameData::GetLevelProgress(int level) {
    for (LevelProcessData& segment : levelProcesseDatas)
        if (segment.startLevel <= level && level <= segment.endLevel) return &segment;
    return nullptr;
}

// Level 1 is the element at index 0, and with 30 levels, 30 is the last one found while 0 and 31
// give the default record. The result is a copy, so changing it leaves the table alone.
LevelData GameData::GetLevelData(int curLevel) const {
    if (curLevel < 1 || curLevel > static_cast<int>(levels.size())) return FakeLevelData(curLevel);
    return levels[curLevel - 1];
}

LevelData GameData::FakeLevelData(int) { return LevelData{}; }

bool GameData::IsRewardLevel(int level) const {
    for (auto& [id, entry] : insertLevelsDict)
        if (entry->level == level) return true;
    return false;
}

// Carries over four members; spiderCount, AtkTime and showAd keep the LevelData defaults even when
// the entry sets them. A level without an entry gives a wholly default record, so IsRewardLevel is
// what tells the two cases apart.
LevelData GameData::GetRewardLevel(int level) const {
    LevelData data;
    for (auto& [id, entry] : insertLevelsDict) {
        if (entry->level != level) continue;
        data.id = entry->id;
        data.Arms = entry->Arms;
        data.map = entry->map;
        data.levelId = entry->levelId;
        break;
    }
    return data;
}

}  // namespace sk
