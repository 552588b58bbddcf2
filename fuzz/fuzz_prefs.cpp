// The preferences database file, as a damaged disk might leave it.
#include <filesystem>

#include "FuzzSupport.h"
#include "platform/io/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    std::string dir = sk::fuzz::Scratch() + "/prefs";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    sk::fuzz::WriteScratch("prefs/prefs.db", data, size);
    sk::PlayerPrefs::SetDataDirectory(dir);
    int level = sk::PlayerPrefs::GetInt("Level", 1);
    sk::PlayerPrefs::GetString("data_center");
    sk::PlayerPrefs::GetFloat("camera_move_speed", 7.0f);
    sk::PlayerPrefs::SetInt("Level", level + (level < 1000));
    sk::PlayerPrefs::Save();
    sk::PlayerPrefs::Close();
    return 0;
}
