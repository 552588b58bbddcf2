/*
 * Walks a comma-separated list fixed at build time and creates each missing link under the assets
 * folder; a link that fails is logged and the rest still follow.
 */
#include "app/web/AssetLinks.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"

namespace sk {

void MakeAssetLinks(const char* assetsDir) {
    // "link=target," for each link, as the build found them in assets/.
    std::string_view links = SKITTER_ASSET_LINKS;
    namespace fs = std::filesystem;
    while (!links.empty()) {
        // "a=b,c=d," gives "a=b", then "c=d"; the last comma leaves nothing, which ends the loop.
        size_t comma = links.find(',');
        std::string_view entry = links.substr(0, comma);
        links = comma == std::string_view::npos ? std::string_view() : links.substr(comma + 1);
        size_t eq = entry.find('=');
        if (eq == std::string_view::npos) continue;
        fs::path link = fs::path(assetsDir) / std::string(entry.substr(0, eq));
        std::error_code ec;
        // symlink_status looks at the link itself, so one whose target is missing still counts as
        // present.
        if (fs::exists(fs::symlink_status(link, ec))) continue;
        fs::create_symlink(std::string(entry.substr(eq + 1)), link, ec);
        if (ec) Debug::LogError(Concat("assets: cannot link ", link.string(), " (", ec.message(), ")"));
    }
}

}  // namespace sk
