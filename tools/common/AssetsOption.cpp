/*
 * Reads the arguments in one pass, searches from argv[0] when no folder was named, and returns the
 * asset root only after checking that the needed folder exists.
 */
#include "common/AssetsOption.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/Runtime.h"

namespace sk::tools {

std::optional<std::string> AssetsOption(int argc, char** argv, const char* tool, const char* what, const char* inside) {
    std::string assets;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--assets DIR]\n", tool);
            return std::nullopt;
        }
    }
    if (assets.empty()) assets = Runtime::FindAssets(argv[0]);
    std::string folder = *inside ? assets + "/" + inside : assets;
    // Passing an error code keeps the check from throwing, so an unreadable path is reported like
    // an absent one.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "%s: no %s at %s\n", tool, what, folder.c_str());
        return std::nullopt;
    }
    return assets;
}

}  // namespace sk::tools
