#include "app/PageQuery.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace sk {
namespace {

using Words = std::vector<std::string>;

// Each parameter is one option and its value, decoded as the browser decodes a query.
TEST(PageQuery, EachParameterGivesOneOptionAndItsValue) {
    const std::vector<std::pair<std::string, Words>> cases{
        {"?autoplay=1&levels=1-3&seed=2", {"--autoplay", "--levels", "1-3", "--seed", "2"}},
        {"autoplay=0&count=2", {"--count", "2"}},
        {"?autoplay=false&scene=Play%53cene", {"--scene", "PlayScene"}},
        {"?weapon=Darts+Epic&&player=human", {"--weapon", "Darts Epic", "--player", "human"}},
        {"?levels=%2D%2Ddata-dir", {"--levels", "--data-dir"}},
        {"?scene=100%", {"--scene", "100%"}},
        {"", {}},
    };
    for (const auto& [search, words] : cases) {
        PageQuery q;
        std::string error;
        ASSERT_TRUE(PageQuery::Parse(search, q, error)) << search << ": " << error;
        EXPECT_EQ(q.words, words) << search;
    }
}

TEST(PageQuery, OptionsNotOursAreIgnored) {
    PageQuery q;
    std::string error;
    ASSERT_TRUE(PageQuery::Parse("?data-dir=/tmp&assets=x&report=r&seed=3", q, error));
    EXPECT_EQ(q.words, (Words{"--seed", "3"}));
    EXPECT_EQ(q.ignored, (Words{"data-dir", "assets", "report"}));
}

// The page's own parameters never become options: a value there cannot reach the command line.
TEST(PageQuery, ThePagesOwnParametersAreKeptApart) {
    PageQuery q;
    std::string error;
    ASSERT_TRUE(PageQuery::Parse("?log=info&scene=room&stats=1&shadows=0&frames=--data-dir&warm=5", q, error));
    EXPECT_EQ(q.words, (Words{"--scene", "room"}));
    EXPECT_TRUE(q.ignored.empty());
    EXPECT_EQ(q.page, (std::map<std::string, std::string>{
                          {"log", "info"}, {"stats", "1"}, {"shadows", "0"}, {"frames", "--data-dir"}, {"warm", "5"}}));
}

// A newline or NUL inside a value must neither inject an option nor cut the query short.
TEST(PageQuery, ControlCharactersAreRefused) {
    for (std::string search : {"?autoplay=1&levels=1-1%0A--data-dir%0A/tmp", "?seed=2%00&levels=5",
                               "?scene=Play%09Scene", "?lev%0Aels=1", "?weapon=Kunai%7F"}) {
        PageQuery q;
        std::string error;
        EXPECT_FALSE(PageQuery::Parse(search, q, error)) << search;
        EXPECT_NE(error.find("control character"), std::string::npos) << error;
    }
}

// What the words become: a value that looks like an option is still only a value.
TEST(PageQuery, AnOptionLikeValueStaysAValue) {
    PageQuery q;
    std::string error;
    ASSERT_TRUE(PageQuery::Parse("?autoplay=1&scene=--data-dir&seed=4", q, error));
    std::vector<char*> argv{const_cast<char*>("skitter")};
    for (auto& w : q.words) argv.push_back(w.data());
    AppOptions o;
    ASSERT_TRUE(AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), o, error)) << error;
    EXPECT_EQ(o.scene, "--data-dir");
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_EQ(o.seed, 4u);
}

}  // namespace
}  // namespace sk
