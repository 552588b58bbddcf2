#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/io/Document.h"

namespace sk {
namespace {

class ImageTest : public test::UiFixture {};

float Area(const std::vector<Image::Piece>& pieces) {
    float sum = 0;
    for (const auto& p : pieces)
        for (int i = 0; i < 4; ++i) {
            Vector2 a = p.pos[i], b = p.pos[(i + 1) % 4];
            sum += 0.5f * (a.x * b.y - b.x * a.y);
        }
    return std::abs(sum);
}

// Filled images cover the share of the rectangle their amount says, on the side their origin
// and direction say. The 200 x 100 rectangle is centred on its pivot.
TEST_F(ImageTest, FillCoversItsShareFromItsOrigin) {
    Image* image = MakeImage("Fill", MakeCanvas(), {0, 0}, {200, 100});
    image->type = ImageType::Filled;
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Rect within;  // every corner of every piece lies in here
    } cases[] = {
        {FillMethod::Horizontal, 0, true, 0.5f, Rect(-100, -50, 100, 100)},
        {FillMethod::Horizontal, 1, true, 0.25f, Rect(50, -50, 50, 100)},
        {FillMethod::Vertical, 1, true, 0.5f, Rect(-100, 0, 200, 50)},
        {FillMethod::Radial360, 0, true, 0.25f, Rect(-100, -50, 100, 50)},   // bottom, towards the left
        {FillMethod::Radial360, 0, false, 0.25f, Rect(0, -50, 100, 50)},     // bottom, towards the right
        {FillMethod::Radial360, 2, true, 0.5f, Rect(0, -50, 100, 100)},      // top, round the right
        {FillMethod::Radial360, 3, true, 0.75f, Rect(-100, -50, 200, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + c.clockwise);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        auto pieces = image->BuildPieces();
        EXPECT_NEAR(Area(pieces), 200 * 100 * c.amount, 1e-2f);
        for (const auto& p : pieces)
            for (Vector2 v : p.pos) {
                EXPECT_GE(v.x, c.within.xMin() - 1e-3f);
                EXPECT_LE(v.x, c.within.xMax() + 1e-3f);
                EXPECT_GE(v.y, c.within.yMin() - 1e-3f);
                EXPECT_LE(v.y, c.within.yMax() + 1e-3f);
            }
    }
    image->fillAmount = 0;
    EXPECT_TRUE(image->BuildPieces().empty());
}

// The kept pieces follow every change they read: the fill, the kind, the rectangle.
TEST_F(ImageTest, KeptPiecesFollowWhatTheyRead) {
    Image* image = MakeImage("Kept", MakeCanvas(), {0, 0}, {200, 100});
    EXPECT_NEAR(Area(image->pieces()), 200 * 100, 1e-2f);
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    EXPECT_NEAR(Area(image->pieces()), 200 * 100 * 0.5f, 1e-2f);
    image->fillAmount = 0.25f;
    EXPECT_NEAR(Area(image->pieces()), 200 * 100 * 0.25f, 1e-2f);
    image->rectTransform()->SetSizeDelta({400, 100});
    EXPECT_NEAR(Area(image->pieces()), 400 * 100 * 0.25f, 1e-2f);
    EXPECT_EQ(image->pieces().size(), image->BuildPieces().size());
}

}  // namespace
}  // namespace sk

namespace sk {
namespace {

// "type" names the component in a document, so the image's kind has a key of its own.
TEST_F(ImageTest, DocumentsSetTheImageKind) {
    Debug::Capture capture;
    std::vector<GameObject*> roots;
    ASSERT_TRUE(Document::LoadText(R"({"name": "Bar", "components": [
        {"type": "RectTransform"}, {"type": "Image", "imageType": "Filled", "fillAmount": 0.5}]})",
                                   "bar.json", World::ActiveScene(), &roots));
    auto* image = roots[0]->GetComponent<Image>();
    EXPECT_EQ(image->type, ImageType::Filled);
    EXPECT_EQ(image->fillAmount, 0.5f);
    EXPECT_TRUE(capture.errors().empty());
}

}  // namespace
}  // namespace sk
