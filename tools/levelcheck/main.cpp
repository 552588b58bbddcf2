// levelcheck [--assets DIR]: checks the configuration, scenes and level templates of an asset
// root and prints one line per designer error. Exit code 0 when clean, 1 on errors, 2 on misuse.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/AssetsOption.h"
#include "level/LevelValidator.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/io/Resources.h"

int main(int argc, char** argv) {
    std::optional<std::string> found = sk::tools::AssetsOption(argc, argv, "levelcheck");
    if (!found) return 2;
    const std::string& assets = *found;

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
