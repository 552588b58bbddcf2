#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/render/Texture2D.h"
#include "platform/render/UiDrawList.h"

namespace sk {
namespace {

// Quads batch while texture and clip stay the same; clips nest by intersection, and a painter
// that forgets to pop its clip does not clip the next painter.
TEST(UiDrawListTest, BatchesFollowTextureAndClipAndPaintersAreIsolated) {
    auto atlas = std::make_shared<Texture2D>(8, 8, TextureFormat::Alpha8);
    UiDrawList list;
    list.AddRect(Rect(0, 0, 10, 10), Color::red);
    list.AddRect(Rect(10, 0, 10, 10), Color::blue);
    list.AddRect(Rect(0, 0, 4, 4), Rect(0, 0, 0.5f, 0.5f), Color::white, atlas);
    list.PushClip(Rect(0, 0, 100, 100));
    list.PushClip(Rect(50, 50, 100, 100));
    list.AddRect(Rect(60, 60, 4, 4), Rect(0, 0, 1, 1), Color::white, atlas);
    list.PopClip();
    list.PushClip(Rect(200, 200, 10, 10));  // nothing of it is inside the outer clip
    list.AddRect(Rect(200, 200, 4, 4), Color::green);
    list.PopClip();
    list.PopClip();

    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].quadCount, 2u);
    EXPECT_EQ(list.batches()[1].texture, atlas);
    EXPECT_TRUE(list.batches()[2].clipped);
    EXPECT_EQ(list.batches()[2].clip.x, 50);
    EXPECT_EQ(list.batches()[2].clip.width, 50);
    EXPECT_EQ(list.vertices().size(), 16u);  // the fully clipped quad is gone
    // AddRect maps the rectangle's top-left corner (vertex 3) to the uv rectangle's origin.
    EXPECT_EQ(list.vertices()[8 + 3].uv.y, 0.0f);
    EXPECT_EQ(list.vertices()[8 + 0].uv.y, 0.5f);

    Debug::Capture log;
    list.PopClip();
    EXPECT_TRUE(log.Contains("PopClip"));

    int a = UiDrawList::AddPainter([](UiDrawList& l) {
        l.PushClip(Rect(0, 0, 1, 1));
        l.AddRect(Rect(0, 0, 1, 1), Color::red);
    });
    int b = UiDrawList::AddPainter([](UiDrawList& l) { l.AddRect(Rect(5, 5, 1, 1), Color::red); });
    UiDrawList::Paint(list);
    UiDrawList::RemovePainter(a);
    UiDrawList::RemovePainter(b);
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_FALSE(list.batches()[1].clipped);
}

}  // namespace
}  // namespace sk
