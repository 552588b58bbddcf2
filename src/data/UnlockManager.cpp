/*
 * Answers what is unlocked, what comes next and how far away it is, from the configuration in
 * G::dc and the stored unlock keys. InitUnlockInformation fills unlockDataDict once, after the
 * configuration is loaded, and claims then go through Progress, which updates both map and key.
 * Questions about an entry's icon or name go through RecordOf, which finds the record in one of
 * three tables, and FromRecord, which reads one member whatever the record's type.
 */
#include "data/UnlockManager.h"

#include "data/Progress.h"

#include "data/G.h"
#include "level/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/PlayerPrefs.h"

namespace sk {

namespace {
GameData& Config() { return *G::dc.gd; }
}  // namespace

void UnlockManager::InitUnlockInformation() {
    if (isInit) return;
    isInit = true;
    // Entries of order 0 need no stored key; for the others only the exact text "true", which
    // ClaimUnlock writes, counts as unlocked.
    for (auto& [id, entry] : Config().unlockDatasDict)
        unlockDataDict[id] = entry->order == 0 || PlayerPrefs::GetString(Concat(UNLOCK_, id), "false") == "true";
}

void UnlockManager::SetUnlockData(int id) { Progress::ClaimUnlock(id); }

UnlockData* UnlockManager::GetUnlockDataFromLevel(int level) {
    // Relies on the list being in ascending order of level. With entries at levels 4 and 8, level
    // 4 gives the entry of 8, and level 8 gives null.
    for (UnlockData* entry : Config().unlockDataList)
        if (entry->level > level) return entry;
    return nullptr;
}

UnlockManager::Record UnlockManager::RecordOf(int id) {
    GameData& gd = Config();
    const UnlockData* entry = gd.unlockDatasDict.Find(id);
    if (!entry) {
        Debug::LogError(Concat("game_data: no unlock entry with id ", id));
        return {};
    }
    Record record;
    if (entry->typeName == ARMS_DATAS) record = gd.armsDatasDict.Find(entry->typeId);
    else if (entry->typeName == WORM_MANUAL_DATAS) record = gd.wormManualDatasDict.Find(entry->typeId);
    else if (entry->typeName == SCENE_DATAS) record = gd.sceneDatasDict.Find(entry->typeId);
    else return {};
    // A failed Find still leaves a typed null pointer in the variant. It is turned into an empty
    // Record here, so callers that get a typed pointer need no null check.
    bool found = std::visit(
        [](auto alt) {
            if constexpr (std::is_same_v<decltype(alt), std::monostate>) return false;
            else return alt != nullptr;
        },
        record);
    if (!found) {
        Debug::LogError(Concat("game_data: unlock entry ", id, " names ", entry->typeName, " id ", entry->typeId,
                               ", which does not exist"));
        return {};
    }
    return record;
}

void UnlockManager::LogWrongKind(int id) {
    Debug::LogError(Concat("game_data: unlock entry ", id, " unlocks a record of another kind"));
}

namespace {
// The same member of whichever record an entry names, or the fallback when it names none.
template <class T, class Get>
T FromRecord(const UnlockManager::Record& record, T fallback, Get get) {
    // A visitor must return one type for every alternative, hence the fixed T; the empty
    // alternative has no members, so get must not be compiled for it.
    return std::visit(
        [&](auto alt) -> T {
            if constexpr (std::is_same_v<decltype(alt), std::monostate>) return fallback;
            else return get(alt);
        },
        record);
}
}  // namespace

std::string UnlockManager::GetUnlockDataIconName(int id) {
    return FromRecord(RecordOf(id), std::string(), [](auto* r) { return r->iconName; });
}

std::vector<std::string> UnlockManager::GetUnlockDataSilhouetteName(int id) {
    // Two empty names, so that the background and fill positions exist even without a record.
    return FromRecord(RecordOf(id), std::vector<std::string>(2), [](auto* r) { return r->silhouetteName; });
}

std::string UnlockManager::GetReadyUnlockDataName(int id) {
    return FromRecord(RecordOf(id), std::string(), [](auto* r) { return r->name; });
}

std::string UnlockManager::GetReadyUnlockDataIconName() {
    UnlockData* next = GameManager::instance ? GetUnlockDataFromLevel(GameManager::instance->curLevel) : nullptr;
    return next ? GetUnlockDataIconName(next->id) : std::string();
}

bool UnlockManager::IsAllUnlockFromLevel(int level) {
    const std::vector<UnlockData*>& list = Config().unlockDataList;
    return !list.empty() && list.back()->level >= level;
}

std::optional<std::array<float, 2>> UnlockManager::GetCurLevelUnlockProgress(int level) {
    std::array<float, 2> result{0, 1.01f};  // above completion
    const std::vector<UnlockData*>& list = Config().unlockDataList;
    if (list.empty()) return result;
    size_t i = 0;
    while (i < list.size() && list[i]->level <= level) ++i;
    if (i == list.size()) {
        Debug::Log("没获取倒解锁进度");
        return std::nullopt;
    }
    // An entry that needs no levels is reached at once: its bar is full.
    if (list[i]->needLevel <= 0) return std::array<float, 2>{1.0f, 1.0f};
    // At least 1 after the check above, so the divisions are sound. If the first entry has level 4
    // and needs 3, level 3 gives 2/3 and 1; if the next has level 8 and needs 4, level 4 gives 0
    // and 1/4.
    float n = static_cast<float>(list[i]->needLevel);
    int p = i == 0 ? 0 : list[i - 1]->level;
    // Counted from level 1 while no earlier level-track unlock lies behind.
    if (p == 0) result = {(level - 1) / n, level / n};
    else result = {(level - p) / n, (level - p + 1) / n};
    return result;
}

}  // namespace sk
