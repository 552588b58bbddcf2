/*
 * Loads scenes, prefabs and text from a temporary assets directory and checks both what gets built
 * and what gets reported. The tests write small JSON documents, load them by name without
 * directory or extension, and compare the resulting objects with Critter, a component that has one
 * field for each kind of value under test. Debug::Capture collects the messages, which have to
 * name the document, the object's path and the field.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflect.h"
#include "platform/io/Document.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

enum class Mood { Calm, Angry };
// The strings are what a document writes for the enum; a string outside this table is reported as
// an unknown Mood value.
SK_ENUM(Mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});

// The initial values matter: the tests tell a field that was left out or refused by finding 1.5 or
// 8 still in place.
class Critter : public Behaviour {
public:
    float speed = 1.5f;
    int legs = 8;
    std::string label = "none";
    Mood mood = Mood::Calm;
    Vector3 offset;
    Ref<Transform> home;
    Ref<Critter> friendly;
    Ref<GameObject> spawn;
    std::vector<int> path;
};

SK_COMPONENT(Critter, Behaviour) {
    r.Field("speed", &Critter::speed);
    r.Field("legs", &Critter::legs);
    r.Field("label", &Critter::label);
    r.Field("mood", &Critter::mood);
    r.Field("offset", &Critter::offset);
    r.Field("home", &Critter::home);
    r.Field("friendly", &Critter::friendly);
    r.Field("spawn", &Critter::spawn);
    r.Field("path", &Critter::path);
}

class DocumentTest : public test::TempAssetsFixture {
protected:
    void SetUp() override {
        // The base goes first because the directories below are made under its root_.
        TempAssetsFixture::SetUp();
        std::filesystem::create_directories(root_ + "/Scenes");
        std::filesystem::create_directories(root_ + "/Prefabs");
    }
};

TEST_F(DocumentTest, SceneFieldsReferencesTemplatesAndDefaults) {
    Write("Prefabs/Egg.json", R"({"name": "Egg", "tag": "worm", "components": [{"type": "Critter", "legs": 6}]})");
    // Spider names "Nest/Other" before Nest appears in the list, so references can be resolved
    // only once the later objects exist. A reference is written as an object's name or path, and
    // the field's type picks what it yields: the Transform of Home, the Critter on Other.
    // PlacedEgg replaces the prefab's name and gives a position, and keeps its tag and its 6 legs.
    Write("Scenes/Nest.json", R"({"objects": [
        {"name": "Home", "position": [1, 2, 3]},
        {"name": "Spider", "rotation": [0, 90, 0], "components": [
            {"type": "Critter", "speed": 4, "mood": "Angry", "offset": [0, 1, 0], "home": "Home",
             "friendly": "Nest/Other", "spawn": {"asset": "Prefabs/Egg"}, "path": [3, 1, 2]}]},
        {"name": "Nest", "children": [{"name": "Other", "components": [{"type": "Critter"}]}]},
        {"prefab": "Prefabs/Egg", "name": "PlacedEgg", "position": [0, 0, 5]}
    ]})");
    Debug::Capture capture;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Nest"));
    EXPECT_TRUE(capture.errors().empty());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Nest");
    auto* c = GameObject::Find("Spider")->GetComponent<Critter>();
    EXPECT_EQ(c->speed, 4.0f);
    EXPECT_EQ(c->legs, 8) << "a field left out keeps the class default";
    EXPECT_EQ(c->mood, Mood::Angry);
    EXPECT_EQ(c->home->position(), Vector3(1, 2, 3));
    EXPECT_EQ(c->friendly.get(), GameObject::Find("Other")->GetComponent<Critter>());
    EXPECT_EQ(c->path, (std::vector<int>{3, 1, 2}));
    ASSERT_TRUE(c->spawn);
    EXPECT_FALSE(c->spawn->scene()->live()) << "a template is never ticked";
    EXPECT_NEAR(c->transform()->eulerAngles().y, 90.0f, 1e-3f);
    GameObject* placed = GameObject::Find("PlacedEgg");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->tag(), "worm");
    EXPECT_EQ(placed->GetComponent<Critter>()->legs, 6);
    EXPECT_EQ(placed->transform()->position(), Vector3(0, 0, 5));
}

TEST_F(DocumentTest, DesignerErrorsNameTheDocumentObjectAndField) {
    // Five mistakes in one document: loading goes on after each, so that one attempt reports them
    // all.
    Write("Scenes/Bad.json", R"({"objects": [
        {"name": "A", "children": [{"name": "B", "components": [
            {"type": "Critter", "speed": "fast", "wings": 2, "home": "Nowhere", "mood": "Sleepy"},
            {"type": "Unicorn"}]}]}]})");
    Debug::Capture capture;
    EXPECT_FALSE(SceneManager::LoadSceneNow("Bad"));
    // A copy of the errors so far; has() searches it for a part of a line, so the later loads in
    // this test do not affect these checks.
    auto errors = capture.errors();
    auto has = [&](const std::string& s) {
        for (auto& e : errors)
            if (e.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Scenes/Bad.json: A/B: Critter.speed: expected a number, found a string"));
    EXPECT_TRUE(has("Scenes/Bad.json: A/B: Critter.wings: unknown field"));
    EXPECT_TRUE(has("Scenes/Bad.json: A/B: Critter.home: no object \"Nowhere\" in this document"));
    EXPECT_TRUE(has("Scenes/Bad.json: A/B: Critter.mood: unknown Mood value \"Sleepy\""));
    EXPECT_TRUE(has("Scenes/Bad.json: A/B: Unicorn: unknown component type"));
    // The load returned false, yet the objects were built: B can be found and carries its Critter.
    auto* c = GameObject::Find("B")->GetComponent<Critter>();
    EXPECT_EQ(c->speed, 1.5f) << "a bad value leaves the default";

    Write("Scenes/Broken.json", "{ not json");
    EXPECT_FALSE(SceneManager::LoadSceneNow("Broken"));
    EXPECT_TRUE(capture.Contains("Scenes/Broken.json: not valid JSON"));
    // 100000 arrays inside each other, with matching brackets, so the depth is what gets refused
    // and not the syntax.
    Write("Scenes/Deep.json", "{\"objects\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    EXPECT_FALSE(SceneManager::LoadSceneNow("Deep"));
    EXPECT_TRUE(capture.Contains("Scenes/Deep.json: nested deeper than 128 levels"));
    EXPECT_FALSE(SceneManager::LoadSceneNow("Missing"));
    EXPECT_TRUE(capture.Contains("scene \"Missing\" not found"));
}

TEST_F(DocumentTest, ResourcePathsCannotLeaveTheRoot) {
    Write("note.txt", "hello");
    // The text is asked for without its extension: "note" reads note.txt.
    EXPECT_EQ(Resources::LoadText("note").value_or(""), "hello");
    Debug::Capture capture;
    // The length is given for a\0b because a plain literal would end at the zero and become the
    // valid name "a". "a/../../b" begins inside the root and climbs out of it only at the second
    // "..", so looking at the start of a path is not enough.
    for (std::string bad : std::vector<std::string>{"../secret", "/etc/passwd", "a\\b", std::string("a\0b", 3), "a/../../b", "", "C:/x"}) {
        // Text and prefabs are asked separately, so that neither loader can skip the check.
        EXPECT_FALSE(Resources::LoadText(bad).has_value()) << bad;
        EXPECT_EQ(Resources::LoadPrefab(bad), nullptr) << bad;
    }
    EXPECT_TRUE(capture.Contains("refused path"));
}

}  // namespace
}  // namespace sk
