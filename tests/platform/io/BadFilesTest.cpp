// Damaged or mistaken files: each is refused with a line naming the file and what is wrong, and
// nothing throws, recurses without end or decodes without limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Document.h"
#include "platform/io/Resources.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/FontCheck.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

// Works in a temporary asset folder, root_, where each test writes the damaged files it needs.
class BadFilesTest : public test::TempAssetsFixture {
protected:
    void SetUp() override {
        TempAssetsFixture::SetUp();
        // Opening a file for writing does not create its folder, so the folders must exist before
        // the tests write to them.
        for (const char* dir : {"Scenes", "Prefabs", "Models", "Textures"}) std::filesystem::create_directories(root_ + "/" + dir);
    }
};

TEST_F(BadFilesTest, ValuesOfTheWrongTypeAreOneLineNamingFileObjectAndField) {
    // Each controller has a mistake in it, and line is a part of the message it must produce.
    // Matching a part leaves the rest of the wording free to change.
    struct Case { const char* controller; const char* line; };
    const Case controllers[] = {
        {R"({"states": [{"name": 5}]})", "c.json: states[0]: \"name\" must be a string"},
        {R"({"parameters": [{"name": 1, "type": "Bool"}], "states": [{"name": "A"}]})", "c.json: parameter"},
        {R"({"parameters": [{"name": "Run", "type": 3}], "states": [{"name": "A"}]})", "c.json: parameter"},
        {R"({"parameters": [{"name": "Run"}], "states": [{"name": "A", "transitions":
            [{"to": "A", "conditions": [{"parameter": 7}]}]}]})", "\"parameter\" must be a parameter name"},
        {R"({"parameters": [{"name": "Run"}], "states": [{"name": "A", "transitions":
            [{"to": "A", "conditions": [{"parameter": "Run", "mode": 2}]}]}]})", "unknown mode \"2\""},
        {R"({"states": [{"name": "A"}], "anyStateTransitions": [{"to": "A", "exitTime": 1,
            "canTransitionToSelf": "yes"}]})", "\"canTransitionToSelf\" must be true or false"},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"path": 3, "property": "localScale.x", "keys": []}]}}]})",
         "c.json: state \"A\": a curve's \"path\" is a string"},
        {R"({"states": [{"name": "A", "clip": {"name": [], "curves": []}}]})", "a clip's \"name\" is a string"},
    };
    for (const Case& c : controllers) {
        // A new capture for each case, so a message from an earlier one cannot make a later one
        // pass.
        Debug::Capture capture;
        // The result is not looked at. What counts is that the call returns without throwing and
        // that the log has the expected line.
        AnimatorController::Parse(c.controller, "c.json");
        EXPECT_TRUE(capture.Contains(c.line)) << c.controller;
    }

    Write("Scenes/Named.json", R"({"objects": [{"name": 5, "children": [{"name": "Child"}]}]})");
    Debug::Capture capture;
    // The load returns false because of the bad name, yet the child below that object is still
    // created: an error in one field does not stop the reading of the others.
    EXPECT_FALSE(SceneManager::LoadSceneNow("Named"));
    EXPECT_TRUE(capture.Contains("Scenes/Named.json: name: expected a string"));
    EXPECT_NE(GameObject::Find("Child"), nullptr) << "the rest of the document still loads";

    // The height is 2^32 + 64. Cut to 32 bits it would pass as an ordinary 64, so the loader has
    // to check the range before it converts. The test expects 256 in its place.
    Write("Textures/rt.json", R"({"width": 64, "height": 4294967360, "filterMode": 1})");
    // The bad filterMode is reported too, but the texture is still made, so the result is not
    // null.
    auto rt = RenderTexture::LoadFile(root_ + "/Textures/rt.json");
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->height(), 256) << "not the low 32 bits of a number beyond the range";
    EXPECT_TRUE(capture.Contains("\"filterMode\" must be"));
}

TEST_F(BadFilesTest, TemplateCyclesAndDeepChainsAreRefused) {
    // A includes B and B includes A, so loading either would go on without end unless the loader
    // remembers which prefabs it is in the middle of. The message gives the whole chain, so that
    // the user can see where to break it.
    Write("Prefabs/A.json", R"({"name": "A", "children": [{"prefab": "Prefabs/B"}]})");
    Write("Prefabs/B.json", R"({"name": "B", "children": [{"prefab": "Prefabs/A"}]})");
    Debug::Capture capture;
    Resources::LoadPrefab("Prefabs/A");
    EXPECT_TRUE(capture.Contains("includes itself (Prefabs/A -> Prefabs/B -> Prefabs/A)"));

    std::string deep = "{\"name\": \"Top\"}";
    // Wraps the text from the inside out, adding an object and an array each time. After 20000
    // rounds, a reader that recursed into each level without a limit could run out of stack and
    // crash.
    for (int i = 0; i < 20000; ++i) deep = "{\"name\": \"n\", \"children\": [" + deep + "]}";
    Write("Scenes/Deep.json", deep);
    // The capture still holds the message about the cycle; clearing it leaves just what the scene
    // load reports.
    capture.Clear();
    EXPECT_FALSE(SceneManager::LoadSceneNow("Deep"));
    EXPECT_TRUE(capture.Contains("nested deeper than"));
}

TEST_F(BadFilesTest, EmptyModelsHugePicturesAndTruncatedFontsAreRefused) {
    // Opening and closing the stream leaves a file of zero bytes, so the model exists but has
    // nothing in it.
    std::ofstream(root_ + "/Models/empty.glb").close();
    Debug::Capture capture;
    EXPECT_EQ(Resources::Load<Mesh>("Models/empty"), nullptr);
    EXPECT_TRUE(capture.Contains("Models/empty.glb"));

    // A valid PNG header claiming 16000 x 16000 pixels (a gigabyte decoded), in a file of a few bytes.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x3e\x80\0\0\x3e\x80\x08\x06\0\0\0\0\0\0\0", 33);
    // The length was passed to the string above because the header contains zero bytes, which
    // would otherwise end it early. Binary mode keeps the line-ending bytes from being changed on
    // platforms that translate them.
    std::ofstream(root_ + "/Textures/huge.png", std::ios::binary) << png;
    capture.Clear();
    EXPECT_EQ(Texture2D::LoadFile(root_ + "/Textures/huge.png"), nullptr);
    // The size has to be judged from the header, before memory for the pixels is set aside.
    EXPECT_TRUE(capture.Contains("claims 16000x16000 pixels"));

    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The font comes from the system. If it is not installed, the string is empty and the test
    // stops here with a clear failure.
    ASSERT_GT(font.size(), 100000u);
    std::string why;
    // The whole font must pass first, or the refusals below would prove nothing.
    EXPECT_TRUE(CheckFontFile(font, why)) << why;
    // The cuts run from an empty file through the first few bytes to a file just one byte short,
    // so looking at the start of the font is not enough to pass.
    for (size_t cut : {size_t(0), size_t(11), size_t(200), font.size() / 2, font.size() - 1}) {
        EXPECT_FALSE(CheckFontFile(font.substr(0, cut), why)) << cut;
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(BadFilesTest, AMissingSoundIsOneLineAndTheSceneGoesOnSilent) {
    Write("Scenes/Quiet.json", R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "Sounds/nothing"}]}]})");
    Debug::Capture capture;
    // Unlike a value of the wrong type, a sound that cannot be found does not make the load count
    // as failed.
    EXPECT_TRUE(SceneManager::LoadSceneNow("Quiet"));
    ASSERT_EQ(capture.errors().size(), 1u);
    // The line leads from the scene file to the object, its component and field, and the path that
    // was asked for.
    EXPECT_TRUE(capture.Contains("Scenes/Quiet.json: Speaker: AudioSource.clip: cannot load \"Sounds/nothing\""));
    auto* source = GameObject::Find("Speaker")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    // The component is kept with a null clip, so code that uses the source must expect one.
    EXPECT_EQ(source->clip, nullptr);
}

}  // namespace
}  // namespace sk
