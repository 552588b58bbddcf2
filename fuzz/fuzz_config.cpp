// The configuration file "game_data".
#include "FuzzSupport.h"
#include "data/GameData.h"
#include "platform/io/JsonUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    std::string text = sk::fuzz::Text(data, size);
    sk::GameData gd;
    if (sk::JsonUtility::FromJson(text, gd, "game_data") && sk::GameData::MissingMember(text).empty()) {
        gd.Init();
        for (int level = 0; level < 8; ++level) gd.GetLevelProgress(level);
    }
    return 0;
}
