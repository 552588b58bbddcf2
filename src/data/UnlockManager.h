#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/ArmsData.h"
#include "data/SceneData.h"
#include "data/UnlockData.h"
#include "data/WormManualData.h"

namespace sk {

// Which unlock entries are unlocked, mirrored in the preferences "unlock_" + id, and the
// questions the unlock panel, progress bar, shop and manual ask about them.
class UnlockManager {
public:
    static inline bool isInit = false;
    static inline std::map<int, bool> unlockDataDict;

    static constexpr const char* ARMS_DATAS = "armsDatas";
    static constexpr const char* WORM_MANUAL_DATAS = "wormManualDatas";
    static constexpr const char* SCENE_DATAS = "sceneDatas";
    static constexpr const char* UNLOCK_ = "unlock_";

    // Once per process.
    static void InitUnlockInformation();
    static void SetUnlockData(int id);
    // The next unlock still ahead of a player at `level`, or null.
    static UnlockData* GetUnlockDataFromLevel(int level);

    // The record that an entry unlocks; empty when its typeName is none of the three.
    using Record = std::variant<std::monostate, ArmsData*, WormManualData*, SceneData*>;

    // The record that entry `id` unlocks, or null when it is of another kind.
    template <class T>
    static T* GetUnlockData(int id) {
        Record record = RecordOf(id);
        if (std::holds_alternative<std::monostate>(record)) return nullptr;
        if (T* const* typed = std::get_if<T*>(&record)) return *typed;
        LogWrongKind(id);
        return nullptr;
    }

    static std::string GetUnlockDataIconName(int id);
    static std::vector<std::string> GetUnlockDataSilhouetteName(int id);
    static std::string GetReadyUnlockDataName(int id);
    // What the player reads for the entry: its record's display name, else its template name.
    static std::string GetUnlockDataDisplayName(int id);
    // The icon of the unlock that playing `curLevel` works towards.
    static std::string GetReadyUnlockDataIconName(int curLevel);
    static bool IsAllUnlockFromLevel(int level);
    // Progress towards the next level-track unlock before and after completing `level`;
    // nothing when every level-track unlock is behind the player.
    static std::optional<std::array<float, 2>> GetCurLevelUnlockProgress(int level);

private:
    static Record RecordOf(int id);
    static void LogWrongKind(int id);
};

}  // namespace sk
