#pragma once
#include <string>
#include <vector>

namespace sk {

// The player's language: the stored "language" when it names one we ship, else the first of
// the system's preferred languages that we ship, else English.
class Language {
public:
    // The languages with a table under assets/Strings, in the settings row's order.
    static const std::vector<std::string>& Shipped();
    // The shipped language that best serves a list of preferred locales ("de-AT" -> "de",
    // "zh-CN" -> "zh-Hans"); English when none does.
    static std::string Match(const std::vector<std::string>& locales);
    // The language the stored choice and the system call for.
    static std::string Chosen();
    // Loads the chosen language's texts.
    static void Apply();
    // Stores `code` (empty: follow the system again) and switches every text to it at once.
    static void Set(const std::string& code);
    // True while no shipped language is stored: the system's languages decide.
    static bool FollowsSystem();
    // The settings row: the system's choice, then each shipped language in turn, then the
    // system's again.
    static void Next();
};

}  // namespace sk
