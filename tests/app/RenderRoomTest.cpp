/*
 * Checks the benchmark room loader and the parser of the run parameters. Build reads a JSON file
 * into the active scene, so its tests need the engine fixture, while ParseRun only turns a map of
 * strings into a Run and is tested without one. Both report failure by returning false with a
 * message, and the tests look for the exact place or value that message names.
 */
#include "app/RenderRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

class RenderRoomTest : public test::EngineFixture {};

// The benchmarks' room: its floor and 300 boxes, the peers' camera and one sun with shadows.
TEST_F(RenderRoomTest, TheBenchRoomIsBuiltWhole) {
    std::string error;
    ASSERT_TRUE(RenderRoom::Build(std::string(SKITTER_SOURCE_DIR) + "/bench/peers/godot-render/room.json", error))
        << error;
    const auto& roots = World::ActiveScene()->roots();
    // Only root objects are counted, so every box has to be a root of its own: 300 boxes and the
    // floor make 301.
    auto boxes = std::count_if(roots.begin(), roots.end(), [](GameObject* g) { return g->GetComponent<MeshRenderer>(); });
    EXPECT_EQ(boxes, 301);
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    ASSERT_TRUE(camera && camera->GetComponent<Camera>());
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 2.87f);
    GameObject* sun = GameObject::Find("Sun");
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->GetComponent<Light>()->shadows, LightShadows::Soft);
}

// A file that is not a room is one message naming the field, and nothing is indexed out of range.
TEST_F(RenderRoomTest, ABrokenRoomNamesItsField) {
    // This holds the valid members without braces and without boxes, so each case can close the
    // object as it stands or append its own boxes. Its palette has one colour, which makes 0 the
    // only valid colour index.
    const std::string good = R"("sun_dir": [0, -1, 0], "ambient": [0.3, 0.3, 0.3], "sun_energy": 0.8,)"
                             R"( "palette": [[1, 1, 1]])";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{", "the document"},
        {"[1, 2]", "the document"},
        {"{" + good + "}", "boxes"},
        {"{" + good + R"(, "boxes": [[1, 1, 1, 0, 0, 0, 1]]})", "boxes"},  // colour 1 of a palette of one
        {"{" + good + R"(, "boxes": [[1, 1, 1, 0, 0, 0]]})", "boxes"},
        {"{" + good + R"(, "boxes": [[1, 1, 1, 0, 0, 0, -1]]})", "boxes"},
        {R"({"sun_dir": "down", "ambient": [0, 0, 0], "sun_energy": 1, "palette": [], "boxes": []})", "sun_dir"},
        {R"({"sun_dir": [0, -1, 0], "ambient": [0, 0, 0], "sun_energy": 1, "palette": [[1]], "boxes": []})",
         "palette"},
    };
    std::string path = dataDir() + "/room.json";
    for (const auto& [text, field] : cases) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Build opens the file. Each pass overwrites the text of the one before.
        std::ofstream(path) << text;
        std::string error;
        EXPECT_FALSE(RenderRoom::Build(path, error)) << text;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        // The parentheses tie the match to the reported field, so the same word elsewhere in the
        // message does not count.
        EXPECT_NE(error.find("(" + field + ")"), std::string::npos) << text << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(RenderRoom::Build(dataDir() + "/missing.json", error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
}

TEST(RenderRoomRun, ThePagesParameters) {
    using Page = std::map<std::string, std::string>;
    struct Case {
        Page page;
        bool shadows, stats;
        int frames, warm;
    };
    // The first case gives no parameters and so fixes the defaults: shadows on, stats off, 300
    // frames and 60 warm-up frames.
    const std::vector<Case> good{
        {{}, true, false, 300, 60},
        {{{"shadows", "0"}}, false, false, 300, 60},
        {{{"stats", "1"}, {"frames", "30"}, {"warm", "0"}, {"shadows", "1"}}, true, true, 30, 0},
    };
    for (const Case& c : good) {
        RenderRoom::Run run;
        std::string error;
        ASSERT_TRUE(RenderRoom::ParseRun(c.page, run, error)) << error;
        EXPECT_EQ(run.shadows, c.shadows);
        EXPECT_EQ(run.stats, c.stats);
        EXPECT_EQ(run.frames, c.frames);
        EXPECT_EQ(run.warm, c.warm);
    }
    // Zero is refused for frames but accepted for warm, as the good cases show. "12x" starts with
    // a valid number and must still fail as a whole, and 99999999999 is beyond a 32-bit int, whose
    // largest value is 2147483647.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"shadows", "2"}, {"shadows", ""}, {"stats", "yes"}, {"frames", "0"},
        {"frames", "12x"}, {"warm", "-1"}, {"warm", "100001"}, {"frames", "99999999999"},
    };
    for (const auto& [name, value] : bad) {
        RenderRoom::Run run;
        std::string error;
        EXPECT_FALSE(RenderRoom::ParseRun({{name, value}}, run, error)) << name << "=" << value;
        EXPECT_NE(error.find("\"" + name + "\""), std::string::npos) << error;
        // The quotes make the empty value testable too: for shadows with no text the message must
        // contain a pair of quotes with nothing between them.
        EXPECT_NE(error.find("\"" + value + "\""), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace sk
