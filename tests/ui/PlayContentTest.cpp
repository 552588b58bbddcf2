// The interface, room and level documents load without a designer error.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "support/SceneFixture.h"

namespace sk {
namespace {

class PlayContent : public test::SceneFixture {};

TEST_F(PlayContent, TemplatesLoadCleanly) {
    for (const char* path : {"Prefabs/Canvas", "Prefabs/FlyCoin", "Rooms/Bedroom", "Level/Level_1", "Level/Level_2",
                             "Level/Level_3", "Level/Level_4", "Level/Level_5"}) {
        // A new capture for each path keeps one template's errors from being blamed on the next.
        Debug::Capture capture;
        EXPECT_NE(Resources::LoadPrefab(path), nullptr) << path;
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(capture.errors().empty()) << path << ": " << capture.errors().front();
    }
}

TEST_F(PlayContent, InterfaceHasTheToastAndTheRoomHasItsTags) {
    GameObject* canvas = Spawn("Prefabs/Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->name(), "Canvas");
    EXPECT_NE(canvas->transform()->Find("Toast"), nullptr);
    GameObject* room = Spawn("Rooms/Bedroom");
    ASSERT_NE(room, nullptr);
    int furniture = 0;
    for (const char* tag : {"scene", "obstacle", "combustible", "conceal_place"}) {
        int n = 0;
        // The tag search covers the whole scene, where the canvas also stands, so only objects
        // whose root is this room are counted; each comparison adds 0 or 1.
        for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) n += g->transform()->root() == room->transform();
        EXPECT_GT(n, 0) << tag;
    }
    // A direct child of the room counts as furniture only if it has children of its own, which
    // leaves out single childless objects.
    for (int i = 0; i < room->transform()->childCount(); ++i)
        furniture += room->transform()->GetChild(i)->childCount() > 0;
    EXPECT_GE(furniture, 10);
}

}  // namespace
}  // namespace sk
