/*
 * Turns the command line into options, settles the data and asset folders, and hands the run to
 * the bot, the panel pictures or a plain Runtime. The folders are settled first because the weapon
 * names come from the asset folder and each kind of run takes the options as they stand. Here 2
 * means bad arguments and 1 a missing asset folder, weapon or scene; otherwise the exit code is
 * that of the run.
 */
#include <cstdio>
#include <string>

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/PanelShot.h"
#include "app/Runtime.h"
#include "app/WeaponOption.h"
#include "platform/core/Debug.h"
#include "platform/io/PlayerPrefs.h"

int main(int argc, char** argv) {
    sk::AppOptions options;
    std::string error;
    if (!sk::AppOptions::Parse(argc, argv, options, error)) {
        // Parse also returns false for a help request, told apart by the error text "help": the
        // usage then goes to stdout and the exit code is 0.
        if (error == "help") {
            std::fputs(sk::AppOptions::Usage().c_str(), stdout);
            return 0;
        }
        std::fprintf(stderr, "skitter: %s\n", error.c_str());
        std::fputs(sk::AppOptions::Usage().c_str(), stderr);
        return 2;
    }
    sk::Debug::SetEchoLevel(options.logLevel);
    // The bot and the panel pictures set the saved level and play on: without --data-dir they
    // keep a store of their own, so a developer's run never rewrites the player's progress.
    if (options.dataDir.empty() && (options.autoplay || !options.openPanel.empty()))
        options.dataDir = sk::PlayerPrefs::dataDirectory() + "/bot";
    // Noted before FindAssets fills the option, so the message below can tell a failed search from
    // a wrong --assets.
    bool searched = options.assetsDir.empty();
    if (searched) options.assetsDir = sk::Runtime::FindAssets(argv[0]);
    if (!sk::Runtime::IsAssetRoot(options.assetsDir)) {
        if (searched)
            std::fprintf(stderr, "skitter: no asset folder found (looked for assets/ here and beside the executable); "
                                 "pass --assets DIR, the project's assets folder\n");
        else
            std::fprintf(stderr, "skitter: --assets %s is not an asset folder (it has no Scenes/ folder)\n",
                         options.assetsDir.c_str());
        return 1;
    }
    if (!options.weapon.empty() && !sk::ApplyWeaponOption(options)) return 1;
    if (options.autoplay) return sk::RunAutoplay(options);
    if (!options.openPanel.empty()) return sk::RunPanelShot(options);
    sk::Runtime runtime(options);
    if (!runtime.Start()) {
        std::fprintf(stderr, "skitter: scene \"%s\" could not be loaded\n", options.scene.c_str());
        return 1;
    }
    return runtime.Run();
}
