/*
 * Picks the interface language and hands its code to the string table. The stored preference wins
 * if it names a shipped language; otherwise the system's preferred locales are matched in order,
 * with the table's fallback last. Set stores a choice and applies it, and Next steps through the
 * choices, where an empty preference stands for following the system.
 */
#include "data/Language.h"

#include <algorithm>
#include <cctype>

#include "data/G.h"
#include "platform/core/Debug.h"
#include "platform/core/SystemLocale.h"
#include "platform/core/Text.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/StringTable.h"

namespace sk {
namespace {

// "de_DE.UTF-8" becomes "de-de.utf-8", loses the part from the dot on and splits into "de" and
// "de". The lambda takes unsigned char because tolower is undefined for negative values.
std::vector<std::string> Subtags(const std::string& tag) {
    std::string lower = tag;
    std::replace(lower.begin(), lower.end(), '_', '-');
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return Split(lower.substr(0, lower.find('.')), '-');  // "de_DE.UTF-8"
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Only the simplified script is shipped: traditional Chinese readers get their next choice.
bool TraditionalChinese(const std::vector<std::string>& subtags) {
    for (const char* mark : {"hant", "tw", "hk", "mo"})
        if (Contains(subtags, mark)) return true;
    return false;
}

}  // namespace

const std::vector<std::string>& Language::Shipped() {
    static const std::vector<std::string> codes{"en", "zh-Hans", "es", "ja", "de"};
    return codes;
}

// The first usable locale wins: for "zh-TW", "fr", "ja" the first is traditional Chinese, the
// second is not shipped, and the result is "ja". Chinese has its own branch because the shipped
// code is "zh-Hans", which the bare subtag "zh" would not equal.
std::string Language::Match(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        std::vector<std::string> subtags = Subtags(locale);
        if (subtags.empty()) continue;
        const std::string& language = subtags[0];
        if (language == "zh") {
            if (!TraditionalChinese(subtags)) return "zh-Hans";
        } else if (Contains(Shipped(), language)) {
            return language;
        }
    }
    return StringTable::FALLBACK;
}

std::string Language::Chosen() {
    std::string stored = PlayerPrefs::GetString(G::LANGUAGE, "");
    if (stored.empty()) return Match(SystemLocale::Preferred());
    if (Contains(Shipped(), stored)) return stored;
    Debug::LogWarning(Concat("Language: the stored language \"", stored, "\" is not shipped; following the system"));
    return Match(SystemLocale::Preferred());
}

void Language::Apply() { StringTable::Use(Chosen()); }

void Language::Set(const std::string& code) {
    // Stored before Apply, since Chosen reads the choice back from the preferences.
    PlayerPrefs::SetString(G::LANGUAGE, code);
    Apply();
}

// A stored code that is not shipped counts as following the system too, in line with Chosen.
bool Language::FollowsSystem() { return !Contains(Shipped(), PlayerPrefs::GetString(G::LANGUAGE, "")); }

// Goes from the system setting to "en", on through the shipped list to "de", then back to the
// system. Past the FollowsSystem check the stored code is known to be in the list, so the find
// succeeds and at + 1 is valid.
void Language::Next() {
    const auto& codes = Shipped();
    if (FollowsSystem()) return Set(codes.front());
    auto at = std::find(codes.begin(), codes.end(), PlayerPrefs::GetString(G::LANGUAGE, ""));
    Set(at + 1 == codes.end() ? "" : *(at + 1));
}

}  // namespace sk
