/*
 * Checks how the game's language is chosen: Match picks from a list of preferred locales, and
 * Chosen puts the stored preference ahead of the system's list. The system's locales are
 * overridden for the second part, so the result does not depend on the machine running the tests.
 */
#include "data/Language.h"

#include <gtest/gtest.h>

#include "platform/core/SystemLocale.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/StringTable.h"
#include "support/SceneFixture.h"

namespace sk {
namespace {

TEST(LanguageMatch, TheFirstPreferredLocaleWeShipWins) {
    // Case, region and encoding do not matter, and an underscore counts as a hyphen. A locale with
    // no match is passed over; when none is left the answer is en.
    struct Case {
        std::vector<std::string> locales;
        const char* chosen;
    } cases[] = {
        {{"de-AT"}, "de"},
        {{"zh-CN"}, "zh-Hans"},
        {{"zh_Hans_SG"}, "zh-Hans"},
        {{"zh"}, "zh-Hans"},
        {{"zh-TW", "ja-JP"}, "ja"},  // traditional Chinese is not shipped: the next choice
        {{"zh-Hant", "fr"}, "en"},
        {{"fr-FR", "es-419"}, "es"},
        {{"en_US.UTF-8", "de"}, "en"},
        {{"JA"}, "ja"},
        {{}, "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(Language::Match(c.locales), c.chosen) << ::testing::PrintToString(c.locales);
}

class LanguageChoice : public test::SceneFixture {
protected:
    void TearDown() override {
        // The override is static state, so the test's es-MX must not reach later tests.
        SystemLocale::Override(std::vector<std::string>{});
        SceneFixture::TearDown();
    }
};

// Empty or unknown: the system decides; a shipped code stays whatever the system says.
TEST_F(LanguageChoice, TheStoredLanguageBeatsTheSystem) {
    SystemLocale::Override(std::vector<std::string>{"es-MX"});
    struct Case {
        const char* stored;
        const char* chosen;
    } cases[] = {{"", "es"}, {"ja", "ja"}, {"klingon", "es"}};
    for (const Case& c : cases) {
        PlayerPrefs::SetString("language", c.stored);
        EXPECT_EQ(Language::Chosen(), c.chosen) << c.stored;
    }
}

}  // namespace
}  // namespace sk
