/*
 * Checks how an AnimationCurve is evaluated between its keys and outside them, and how it is read
 * from and written to JSON. The evaluation tests are tables of curve, time and expected value,
 * while the JSON test goes through a small reflected record, first with good input, then there and
 * back, then with bad input.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/io/JsonUtility.h"

namespace sk {
namespace {

// Gives the curve a named field, so the test reads it the way a record's member is read.
struct CurveHolder {
    AnimationCurve curve;
};
SK_RECORD(CurveHolder) { r.Field("curve", &CurveHolder::curve); }

// As a tangent it marks a step: the segment holds the earlier key's value until the next key's
// time.
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, HermiteBetweenKeys) {
    struct Row { const char* what; AnimationCurve curve; float t; float value; };
    const std::vector<Row> rows = {
        {"ease in-out", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"linear", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"tangents scale with the interval", AnimationCurve{{0, 0, 0, 1}, {2, 0, 0, 0}}, 1.0f, 0.25f},
        {"infinite out-tangent holds", AnimationCurve{{0, 1, 0, kInf}, {1, 5}}, 0.99f, 1.0f},
        {"step lands on the next key", AnimationCurve{{0, 1, 0, kInf}, {1, 5}}, 1.0f, 5.0f},
        {"infinite in-tangent holds", AnimationCurve{{0, 1}, {1, 5, kInf, 0}}, 0.5f, 1.0f},
        {"one key is constant", AnimationCurve{{3, 7}}, -10.0f, 7.0f},
        {"no key is 0", AnimationCurve{}, 1.0f, 0.0f},
        {"keys sorted on the way in", AnimationCurve{{2, 4, 2, 2}, {0, 0, 2, 2}}, 1.0f, 2.0f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3.0f},
    };
    for (const Row& r : rows) EXPECT_NEAR(r.curve.Evaluate(r.t), r.value, 1e-5f) << r.what;
}

TEST(AnimationCurveTest, WrapModesBeforeAndAfterTheKeys) {
    // A ramp from (1, 0) to (3, 2): the value is the time since the first key.
    struct Row { WrapMode pre, post; float t; float value; };
    // The keys span 2 seconds. At t 4.5, 3.5 s after the first key, Loop gives 3.5 - 2 = 1.5 and
    // PingPong, on its way back, 4 - 3.5 = 0.5. Before the keys, t 0.5 is -0.5 s, which Loop turns
    // into 1.5 and PingPong mirrors to 0.5.
    const std::vector<Row> rows = {
        {WrapMode::Clamp, WrapMode::Clamp, 0.0f, 0.0f},
        {WrapMode::Clamp, WrapMode::Clamp, 5.0f, 2.0f},
        {WrapMode::Clamp, WrapMode::Loop, 3.5f, 0.5f},
        {WrapMode::Clamp, WrapMode::Loop, 4.5f, 1.5f},
        {WrapMode::Clamp, WrapMode::PingPong, 4.5f, 0.5f},
        {WrapMode::Clamp, WrapMode::PingPong, 5.5f, 0.5f},
        {WrapMode::Loop, WrapMode::Clamp, 0.5f, 1.5f},
        {WrapMode::PingPong, WrapMode::Clamp, 0.5f, 0.5f},
        {WrapMode::Loop, WrapMode::Loop, 2.0f, 1.0f},  // inside the keys no wrap applies
    };
    for (const Row& r : rows) {
        AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 2);
        c.preWrapMode = r.pre;
        c.postWrapMode = r.post;
        EXPECT_NEAR(c.Evaluate(r.t), r.value, 1e-5f) << "t=" << r.t;
    }
}

TEST(AnimationCurveTest, ReadsAndWritesItsJsonForm) {
    CurveHolder h;
    // The later key comes first to show that reading sorts them. Infinity is a string because JSON
    // has no such number.
    ASSERT_TRUE(JsonUtility::FromJson(
        R"({"curve": {"keys": [[1, 2, "Infinity", 0], [0, 0]], "postWrapMode": "PingPong"}})", h));
    ASSERT_EQ(h.curve.length(), 2);
    EXPECT_EQ(h.curve[0].time, 0.0f);
    EXPECT_EQ(h.curve[1].inTangent, kInf);
    EXPECT_EQ(h.curve.postWrapMode, WrapMode::PingPong);
    // Left out of the JSON, so it keeps its default.
    EXPECT_EQ(h.curve.preWrapMode, WrapMode::Clamp);

    CurveHolder back;
    ASSERT_TRUE(JsonUtility::FromJson(JsonUtility::ToJson(h), back));
    EXPECT_EQ(back.curve.length(), 2);
    EXPECT_EQ(back.curve[1].inTangent, kInf);
    EXPECT_EQ(back.curve.postWrapMode, WrapMode::PingPong);

    // Captures the two errors provoked below: an unknown wrap mode and a key without a value.
    Debug::Capture capture;
    CurveHolder bad;
    EXPECT_FALSE(JsonUtility::FromJson(R"({"curve": {"keys": [[0, 0]], "postWrapMode": "Bounce"}})", bad));
    EXPECT_FALSE(JsonUtility::FromJson(R"({"curve": {"keys": [[0]]}})", bad));
    ASSERT_EQ(capture.errors().size(), 2u);
    EXPECT_TRUE(capture.Contains("Bounce"));
}

}  // namespace
}  // namespace sk
