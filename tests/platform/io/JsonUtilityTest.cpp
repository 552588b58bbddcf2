/*
 * Writes registered records as JSON text and reads them back, checking member order, defaults,
 * error messages and the nesting limit. SK_RECORD ties each JSON member to a struct field, and
 * JsonUtility follows that table in both directions. Reading fills an object the caller already
 * has, so what the text leaves out keeps its value.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/io/JsonParse.h"
#include "platform/io/JsonUtility.h"
#include "platform/io/ValueJson.h"

namespace sk {
namespace {

struct Ledger {
    std::vector<std::string> keys;
    std::vector<int> values;
};
// The order of the Field calls is the order in which members are written, and the names given here
// are the ones in the text.
SK_RECORD(Ledger) {
    r.Field("keys", &Ledger::keys);
    r.Field("values", &Ledger::values);
}

struct Tuning {
    int level = 1;
    float speed = 2.5f;
    std::string name = "default";
    std::vector<Ledger> books;
    std::map<std::string, int> prices;
};
// Covers a nested record list and a string-keyed map; empty ones are written as [] and {}, not
// left out.
SK_RECORD(Tuning) {
    r.Field("level", &Tuning::level);
    r.Field("speed", &Tuning::speed);
    r.Field("name", &Tuning::name);
    r.Field("books", &Tuning::books);
    r.Field("prices", &Tuning::prices);
}

TEST(JsonUtilityTest, WritesCompactlyInDeclaredOrder) {
    Ledger l{{"Money"}, {120}};
    EXPECT_EQ(JsonUtility::ToJson(l), R"({"keys":["Money"],"values":[120]})");
    Tuning t;
    // 0.1f is about 0.100000001 when widened to double; the short form "0.1" is expected in the
    // text.
    t.speed = 0.1f;
    EXPECT_EQ(JsonUtility::ToJson(t), R"({"level":1,"speed":0.1,"name":"default","books":[],"prices":{}})");
}

TEST(JsonUtilityTest, MissingMembersKeepDefaultsUnknownOnesAreIgnored) {
    Tuning t;
    // The book gives keys and no values, so defaults apply inside nested records too.
    ASSERT_TRUE(JsonUtility::FromJson(R"({"level": 4, "extra": true, "books": [{"keys": ["a"]}], "prices": {"x": 3}})", t));
    EXPECT_EQ(t.level, 4);
    EXPECT_EQ(t.speed, 2.5f);
    EXPECT_EQ(t.name, "default");
    ASSERT_EQ(t.books.size(), 1u);
    EXPECT_EQ(t.books[0].keys, (std::vector<std::string>{"a"}));
    EXPECT_EQ(t.prices.at("x"), 3);
    // Round trip.
    Tuning back;
    ASSERT_TRUE(JsonUtility::FromJson(JsonUtility::ToJson(t), back));
    // Tuning has no comparison of its own, so the two are compared through their text.
    EXPECT_EQ(JsonUtility::ToJson(back), JsonUtility::ToJson(t));
}

TEST(JsonUtilityTest, WrongTypesAndBadTextAreClearErrors) {
    Debug::Capture capture;
    Tuning t;
    EXPECT_FALSE(JsonUtility::FromJson(R"({"level": "four"})", t, "game_data"));
    EXPECT_TRUE(capture.Contains("game_data: Tuning.level: expected an integer, found a string"));
    // The refused string has left the default in place.
    EXPECT_EQ(t.level, 1);
    EXPECT_FALSE(JsonUtility::FromJson("{oops", t, "game_data"));
    EXPECT_TRUE(capture.Contains("game_data: not valid JSON"));
    // The bad element sits two levels down, and the message gives its path with indexes counted
    // from 0.
    EXPECT_FALSE(JsonUtility::FromJson(R"({"books": [{"values": [1, "x"]}]})", t, "game_data"));
    EXPECT_TRUE(capture.Contains("Tuning.books[0].values[1]: expected an integer"));
}

// Nesting that would overflow the stack of a reader (or a phone's) is refused before anything is
// built, with the source and the limit named; nesting the game's files use still reads.
TEST(JsonUtilityTest, DeepNestingIsAClearErrorNotACrash) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // "books" is not a field of Ledger, yet its depth still counts: an ignored member is not a way
    // round the limit. The shallowest of the three has 129 arrays inside one object, 130 levels in
    // all.
    for (const std::string& text : {nested(100000), "{\"books\": " + nested(129) + "}", "{\"keys\":" + nested(5000) + "}"}) {
        // A new capture for each text, so that one message cannot satisfy the next check.
        Debug::Capture capture;
        Ledger l;
        EXPECT_FALSE(JsonUtility::FromJson(text, l, "data_center"));
        EXPECT_TRUE(capture.Contains("data_center: nested deeper than 128 levels")) << text.size();
    }
    // Four levels deep: object, list, book, list.
    std::string deepButFine = "{\"books\": [{\"keys\": []}], \"prices\": {}}";
    Tuning t;
    EXPECT_TRUE(JsonUtility::FromJson(deepButFine, t, "game_data"));
    EXPECT_TRUE(ParseJson<Json>(nested(127), "deep").has_value()) << "127 levels below the top still read";
}

}  // namespace
}  // namespace sk
