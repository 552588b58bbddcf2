#pragma once
#include <optional>
#include <string>
#include <vector>

namespace sk {

// The languages the player's system (or the browser, navigator.languages) prefers, best first,
// as tags like "de-AT", "zh-CN" or "ja".
class SystemLocale {
public:
    static std::vector<std::string> Preferred();
    // Runs that must not depend on the machine (headless ones, tests) fix the list; nullopt
    // asks the system again.
    static void Override(std::optional<std::vector<std::string>> locales);
};

}  // namespace sk
