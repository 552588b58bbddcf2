#pragma once
// Configuration texts for tests: every array the game walks, with the members a test cares
// about replaced or left out.
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "platform/io/JsonUtility.h"

namespace sk::test {

// Members given as JSON text; an empty text leaves the member out.
inline std::string ConfigText(const std::map<std::string, std::string>& members = {}) {
    std::map<std::string, std::string> all = {
        {"levels", R"([{"id": 1, "levelId": 1}])"},
        {"adsConfig", R"({"retryAdSeq": []})"},
        {"userControl", R"({"shopGain": [100]})"},
        {"insertLevels", "[]"},
        {"armsDatas", R"([{"id": 1, "name": "Darts"}])"},
        {"unlockDatas", "[]"},
        {"wormManualDatas", "[]"},
        {"sceneDatas", "[]"},
        {"levelProcesseDatas", "[]"},
    };
    for (auto& [name, text] : members) {
        if (text.empty()) all.erase(name);
        else all[name] = text;
    }
    std::string out = "{";
    for (auto& [name, text] : all) out += (out.size() > 1 ? ",\"" : "\"") + name + "\":" + text;
    return out + "}";
}

// A configuration read and initialised the way the save store does it.
inline std::shared_ptr<GameData> ReadConfig(const std::string& text) {
    auto gd = std::make_shared<GameData>();
    if (!JsonUtility::FromJson(text, *gd, "game_data")) return nullptr;
    gd->Init();
    return gd;
}

inline void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace sk::test
