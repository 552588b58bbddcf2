/*
 * Checks which text a language shows for an id, when English stands in, and that the shipped
 * tables can be drawn. The fixture writes small tables to a temporary folder and points Resources
 * at it. Resource root and current language are shared by the whole process, so teardown puts both
 * back. The glyph test goes without the fixture and reads the real tables.
 */
#include "platform/ui/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/io/Resources.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

class StringTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Resources::root();
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("strings-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "Strings");
        Write("en", R"({"strings": {"title": "Settings", "level": "Level {level}", "both": "{a} of {b}", "only.en": "Back"}})");
        Write("de", R"({"strings": {"title": "Einstellungen", "level": "Stufe {lvl}", "both": "{b}: {a}"}})");
        // Well-formed JSON, but its strings are a list instead of a map, so loading has to fail on
        // the shape.
        Write("broken", R"({"strings": ["not", "a", "map"]})");
        Resources::SetRoot(dir_.string());
    }
    void TearDown() override {
        // The root goes back first, so that the switch to the fallback looks there and not in the
        // folder about to be deleted.
        Resources::SetRoot(saved_);
        StringTable::Use(StringTable::FALLBACK);
        // With an error code, a failed removal doesn't throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Write(const std::string& code, const std::string& json) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it.
        std::ofstream(dir_ / "Strings" / (code + ".json")) << json;
    }
    fs::path dir_;
    std::string saved_;
};

TEST_F(StringTableTest, ALanguageAnswersWhatItHasAndEnglishTheRest) {
    struct Case {
        const char* language;
        bool loads;
        const char* id;
        StringTable::Args args;
        const char* shown;
    } cases[] = {
        {"de", true, "title", {}, "Einstellungen"},
        {"de", true, "only.en", {}, "Back"},                      // missing id: English
        {"de", true, "level", {{"level", "4"}}, "Level 4"},       // other placeholders: English
        {"de", true, "both", {{"a", "1"}, {"b", "2"}}, "2: 1"},   // word order may change
        {"de", true, "nowhere", {}, "nowhere"},                   // no table has it: the id shows
        {"fr", false, "title", {}, "Settings"},                   // missing language: English
        {"broken", false, "title", {}, "Settings"},
        {"../en", false, "title", {}, "Settings"},                // a code never leaves the folder
        {"en", true, "level", {}, "Level {level}"},               // a forgotten value stays visible
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.id);
        EXPECT_EQ(StringTable::Use(c.language), c.loads);
        // A failed load must also drop the language before it: "fr" follows a "de" case, so
        // "Settings" shows that German did not linger.
        EXPECT_EQ(StringTable::language(), c.loads ? c.language : StringTable::FALLBACK);
        EXPECT_EQ(StringTable::Get(c.id, c.args), c.shown);
    }
}

TEST_F(StringTableTest, EverySwitchTellsTheLabels) {
    int before = StringTable::version();
    StringTable::Use("de");
    EXPECT_NE(StringTable::version(), before);
}

// Every text of every shipped table can be drawn with the fonts the game loads.
TEST(ShippedStrings, FontsHoldEveryGlyph) {
    Font& font = Font::Default();
    ASSERT_TRUE(font.loaded());
    int tables = 0;
    // Taken from the source tree, so the resource root has no say in which tables are checked.
    for (const auto& entry : fs::directory_iterator(fs::path(SKITTER_SOURCE_DIR) / "assets" / "Strings")) {
        std::ifstream in(entry.path());
        std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), error;
        auto file = StringTable::Parse(json, error);
        // Has to stop the test, since the loop below dereferences the result.
        ASSERT_TRUE(file) << entry.path() << ": " << error;
        ++tables;
        for (const auto& [id, text] : file->strings)
            for (uint32_t code : TextLayout::Decode(text)) {
                if (code < 0x20) continue;  // line breaks
                // Glyph index 0 is the font's missing-glyph entry.
                EXPECT_NE(font.Find(code).index, 0)
                    << entry.path().filename() << " \"" << id << "\": U+" << std::hex << code << " has no glyph";
            }
    }
    // Without a minimum, an empty folder would pass with nothing checked.
    EXPECT_GE(tables, 5);
}

}  // namespace
}  // namespace sk
