#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/DataCenter.h"
#include "platform/core/Debug.h"
#include "platform/core/Text.h"

namespace sk {

class Transform;

// The save store of the process, the shared keys and small formatting helpers.
class G {
public:
    static inline DataCenter dc;

    static constexpr const char* AUDIO = "Audio";
    static constexpr const char* HAPTICS = "Haptics";
    static constexpr const char* MONEY = "Money";
    static constexpr const char* LEVEL = "Level";
    static constexpr const char* DATA_CENTER = "data_center";
    static constexpr float FLY_COINS_DURATION = 0.5f;
    static constexpr const char* FIRST_LOGIN_TIME = "first_login_time";
    static constexpr const char* LOGIN_TIME = "login_time";
    static constexpr const char* ARMS_USE = "arms_use";
    static constexpr const char* Ad_Id_ = "Ad_id_";
    static constexpr const char* UNLOCK_PANEL_AD = "unlock_panel_ad";
    static constexpr const char* REWARD_LEVEL = "reward_level";
    static constexpr const char* SHOP_SPEND = "shop_spend";
    static constexpr const char* SHOP_GAIN = "shop_gain";
    static constexpr const char* LANGUAGE = "language";  // empty: follow the system

    // 1500 -> "1.5K", 2500000 -> "2.5M", 2000000000 -> "2.0B"; up to 1000 plain.
    static std::string FormatNum(int num);
    // Seconds as "mm:ss".
    static std::string FormatTime(int num);
    static bool Guess(float probability);
    // Whether `level` is a reward level the player has not won yet: it is played before the
    // ordinary level of that number, with its own weapon.
    static bool RewardLevelPending(const GameData& gd, int level);
    static void CleanContentContainer(Transform* contentContainer);

    template <class T>
    static void DebugArray(const std::vector<T>& arr, std::string_view arrName) {
        std::string line = arrName.empty() ? std::string() : Concat(arrName, ": ");
        line += "[ ";
        for (const T& element : arr) line += Concat(element, " ");
        line += "]";
        Debug::Log(line);
    }
};

}  // namespace sk
