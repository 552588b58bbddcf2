/*
 * Checks UIAnimation first as plain arithmetic on its curve offset, then on live objects stepped
 * frame by frame. The scene tests build an object with an Image, set type, target and key frames,
 * start the animation by activation, ShowAnimation or HideUI, and read the scale or alpha that
 * results. Fields have to be set before the animation starts, which is why several objects are
 * made inactive.
 */
#include "ui/UIAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

namespace sk {
namespace {

TEST(UIAnimationCurve, OffsetAlongTheLine) {
    Vector3 from(1, 0, 0), to(3, 2, 0);
    struct Case {
        float a;
        // For a = 0.5 the x is 1 + 0.5 * (3 - 1) = 2. For a = -0.5 the same point (2, 1, 0) is
        // taken and negated, and a = -3 gives the negated target.
        Vector3 expected;
    } cases[] = {
        {0, {1, 0, 0}},       {0.5f, {2, 1, 0}},  {1, {3, 2, 0}},
        {1.5f, {4, 3, 0}},    // past the target, the line goes on
        {-0.5f, {-2, -1, 0}}, // negated interpolation at -a
        {-3, {-3, -2, 0}},    // -a limited to 1
    };
    for (const Case& c : cases) {
        Vector3 v = UIAnimation::CurveOffset(from, to, c.a);
        EXPECT_FLOAT_EQ(v.x, c.expected.x) << "a = " << c.a;
        EXPECT_FLOAT_EQ(v.y, c.expected.y) << "a = " << c.a;
    }
}

class UIAnimationScene : public test::SceneFixture {
protected:
    // Pass false to set the fields before the object first becomes active; in the scale and alpha
    // tests SetActive(true) is what starts the show.
    UIAnimation* Make(bool active = true) {
        GameObject* g = GameObject::Create("Animated");
        g->SetActive(active);
        g->AddComponent<Image>();
        return g->AddComponent<UIAnimation>();
    }
};

TEST_F(UIAnimationScene, ScalePopOvershootsAndSettles) {
    UIAnimation* anim = Make(false);
    anim->animationType = AnimationType::LocalScale;
    anim->targetV3 = Vector3::one;
    anim->animationCurveShow = AnimationCurve{{0, 0}, {0.2f, 1.1f}, {0.4f, 1}};
    anim->gameObject()->SetActive(true);
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        Step();
        // The peak is gathered over all steps because it lasts only a moment around 0.2 s. A frame
        // may fall beside it, hence the tolerance of 0.01.
        largest = std::max(largest, anim->transform()->localScale().x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_FLOAT_EQ(anim->transform()->localScale().x, 1);
}

TEST_F(UIAnimationScene, AlphaStopsAtItsTarget) {
    UIAnimation* anim = Make(false);
    anim->animationType = AnimationType::Alpha;
    anim->initialAlpha = 0;
    anim->targetAlpha = 0.8f;
    // The curve goes to 1.2, which would carry alpha to 0.8 * 1.2 = 0.96 if the target did not cap
    // it.
    anim->animationCurveShow = AnimationCurve{{0, 0}, {0.2f, 1.2f}, {0.3f, 1.2f}};
    anim->gameObject()->SetActive(true);
    auto* image = anim->GetComponent<Image>();
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        largest = std::max(largest, image->color.a);
    }
    EXPECT_FLOAT_EQ(largest, 0.8f);
}

TEST_F(UIAnimationScene, ShowNeedsTwoKeysAndAnActiveObject) {
    UIAnimation* one = Make();
    one->animationType = AnimationType::LocalScale;
    one->targetV3 = Vector3(2, 2, 2);
    // Had this single key been played, its value 1 would have put the scale at the target of 2.
    one->animationCurveShow = AnimationCurve{{0, 1}};
    one->ShowAnimation();
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(one->transform()->localScale().x, 1) << "one key: nothing plays";

    UIAnimation* hidden = Make(false);
    hidden->enable = false;
    hidden->animationType = AnimationType::LocalScale;
    hidden->targetV3 = Vector3(2, 2, 2);
    hidden->animationCurveShow = AnimationCurve{{0, 0}, {0.1f, 1}};
    hidden->ShowAnimation();
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(hidden->transform()->localScale().x, 1) << "inactive: nothing plays";
}

TEST_F(UIAnimationScene, HideShrinksThenDeactivates) {
    UIAnimation* anim = Make();
    anim->enable = false;
    anim->animationCurveHide = AnimationCurve{{0, 1}, {0.3f, 0}};
    anim->HideUI();
    StepSeconds(0.25f);
    EXPECT_TRUE(anim->gameObject()->activeSelf());
    // At 0.25 s of a 0.3 s shrink the scale is well under half, yet the object must stay active
    // until the curve has ended.
    EXPECT_LT(anim->transform()->localScale().x, 0.5f);
    StepSeconds(0.1f);
    Step(2);
    EXPECT_FALSE(anim->gameObject()->activeSelf());
    EXPECT_NEAR(anim->transform()->localScale().x, 0, 1e-4f);
}

}  // namespace
}  // namespace sk
