// levelcheck [--assets DIR]: checks the configuration, scenes and level templates of an asset
// root and prints one line per designer error. Exit code 0 when clean, 1 on errors, 2 on misuse.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/Runtime.h"
#include "level/LevelValidator.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/io/Resources.h"

int main(int argc, char** argv) {
    std::string assets;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else {
            std::fputs("usage: levelcheck [--assets DIR]\n", stderr);
            return 2;
        }
    }
    if (assets.empty()) assets = sk::Runtime::FindAssets(argv[0]);
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec)) {
        std::fprintf(stderr, "levelcheck: no asset folder at %s\n", assets.c_str());
        return 2;
    }

    // The validator reports what the engine logs; echoed, every such line would show twice.
    sk::Debug::SetEcho(false);
    sk::Engine::Init();
    sk::Resources::SetRoot(assets);
    sk::LevelValidator validator;
    const std::vector<std::string> errors = validator.Run();
    for (const std::string& line : errors) std::printf("%s\n", line.c_str());
    std::printf("levelcheck: %s: %zu error%s (%d scenes, %d levels, %d region templates)\n", assets.c_str(),
                errors.size(), errors.size() == 1 ? "" : "s", validator.scenesChecked(), validator.levelsChecked(),
                validator.templatesChecked());
    sk::Engine::Shutdown();
    return errors.empty() ? 0 : 1;
}
