// Each row pins one rule of the platform's math conventions with numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sk {
namespace {

constexpr float kTol = 1e-5f;
// Looser than kTol because these values are degrees: near 360 neighbouring floats are already
// about 3e-5 apart.
constexpr float kDegTol = 1e-3f;

void ExpectVec(Vector3 actual, Vector3 expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Angles compared on the circle, so 359.9999 matches 0.
void ExpectAngles(Vector3 actual, Vector3 expected) {
    for (int i = 0; i < 3; ++i) {
        // Names the axis in a failure: 0 is x, 1 is y, 2 is z.
        SCOPED_TRACE(i);
        EXPECT_GE(actual[i], 0.0f);
        // The range is half open, so exactly 360 fails even though it is the same direction as 0.
        EXPECT_LT(actual[i], 360.0f);
        EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(actual[i], expected[i])), 0.0f, kDegTol);
    }
}

// The same rotation (q and -q are one rotation).
void ExpectRotation(Quaternion actual, Quaternion expected) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // and -1 for q against -q, hence the fabs. A tolerance of 1e-6 lets rotations pass that are up
    // to about 0.16 degrees apart.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(actual, expected)), 1.0f, 1e-6f)
        << actual.x << " " << actual.y << " " << actual.z << " " << actual.w;
}

// For rotations about y alone; the result is in [0, 360), so compare it on the circle.
float YawOf(Quaternion q) { return q.eulerAngles().y; }

TEST(MathTest, EulerBuildsZThenXThenYWithTheDocumentedSigns) {
    // Pins the order of the turns through the signs of the products. With half angles 15, 22.5 and
    // 30, x is cos(y)sin(x)cos(z) + sin(y)cos(x)sin(z) = 0.2071 + 0.1848 = 0.3919. Another order
    // flips some of these signs and lands far outside kTol.
    Quaternion q = Quaternion::Euler(30, 45, 60);
    EXPECT_NEAR(q.x, 0.3919038f, kTol);
    EXPECT_NEAR(q.y, 0.2005621f, kTol);
    EXPECT_NEAR(q.z, 0.3604234f, kTol);
    EXPECT_NEAR(q.w, 0.8223632f, kTol);

    struct Row { Vector3 euler; Vector3 in; Vector3 out; };
    const std::vector<Row> rows = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},   // +yaw turns forward towards +x
        {{90, 0, 0}, Vector3::forward, Vector3::down},    // +pitch tilts the view down
        {{0, 0, 90}, Vector3::up, Vector3::left},         // +roll turns up towards -x
    };
    for (const Row& r : rows) ExpectVec(Quaternion::Euler(r.euler) * r.in, r.out);

    // Includes negative angles, a yaw past 180 and a pitch past 90, since the composition has to
    // hold outside the range that is read back.
    for (Vector3 e : {Vector3(30, 45, 60), Vector3(-120, 200, 15), Vector3(95, -30, 170)}) {
        // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
                              Quaternion::AngleAxis(e.z, Vector3::forward);
        ExpectRotation(Quaternion::Euler(e), composed);
    }
}

TEST(MathTest, EulerReadBackRangeAndFolds) {
    struct Row { Vector3 built; Vector3 reads; };
    // Many angle triples describe one rotation, and these rows fix which one is read. For a pitch
    // of 200 the reading is 180 - 200 = -20, given as 340, with yaw and roll turned by 180.
    // Straight down, yaw and roll turn about the same line and only their difference counts: 30 -
    // 40 = -10, read as 350. Straight up it is their sum, 70.
    const std::vector<Row> rows = {
        {{30, 45, 60}, {30, 45, 60}},
        {{-10, -20, -30}, {350, 340, 330}},     // each component in [0, 360)
        {{100, 0, 0}, {80, 180, 180}},          // a pitch beyond 90 turns yaw and roll by 180
        {{200, 10, 0}, {340, 190, 180}},        // tilted 20 up, seen from the other side
        {{90, 30, 40}, {90, 350, 0}},           // straight down: the roll folds into the yaw
        {{-90, 30, 40}, {270, 70, 0}},          // straight up
        {{90, 0, 0}, {90, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Row& r : rows) {
        // The loop shares its checks among the rows, so a failure has to say which angles were
        // built.
        SCOPED_TRACE(testing::Message() << r.built.x << "," << r.built.y << "," << r.built.z);
        Quaternion q = Quaternion::Euler(r.built);
        Vector3 e = q.eulerAngles();
        ExpectAngles(e, r.reads);
        ExpectRotation(Quaternion::Euler(e), q);  // the read-back is the same rotation
    }
}

TEST(MathTest, LookRotation) {
    ExpectRotation(Quaternion::LookRotation(Vector3::right), {0, 0.7071068f, 0, 0.7071068f});
    ExpectAngles(Quaternion::LookRotation(Vector3::up).eulerAngles(), {270, 0, 0});
    // The vector has length 3: the direction alone counts.
    ExpectAngles(Quaternion::LookRotation(Vector3(0, -3, 0)).eulerAngles(), {90, 0, 0});
    ExpectAngles(Quaternion::LookRotation(Vector3(1, 0, 1)).eulerAngles(), {0, 45, 0});
    // The up hint picks the roll: up turned to +x is a roll of -90.
    ExpectAngles(Quaternion::LookRotation(Vector3::forward, Vector3::right).eulerAngles(), {0, 0, 270});
    // A forward parallel to the hint: the shortest turn from +z.
    ExpectRotation(Quaternion::LookRotation(Vector3::right, Vector3::right),
                   Quaternion::FromToRotation(Vector3::forward, Vector3::right));

    // None of these is of unit length or parallel to up. The last is almost straight down, where
    // the right axis is the hardest to determine.
    for (Vector3 f : {Vector3(1, 2, 3), Vector3(-4, 0.5f, -1), Vector3(0, -1, 0.01f)}) {
        Quaternion q = Quaternion::LookRotation(f);
        ExpectVec(q * Vector3::forward, f.normalized());
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, kTol);  // no roll
    }

    Debug::Capture capture;
    // A zero vector has no direction: the answer is no rotation, with one line logged.
    ExpectRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(MathTest, RotationInterpolation) {
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    // The same rotation as yaw90 with the opposite sign. Its dot product with identity is
    // negative, so an interpolation that does not flip it goes the long way round: the midpoint
    // would read 225 and not 45.
    const Quaternion yaw90Negated{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
    struct Row { const char* what; Quaternion got; float yaw; };
    // At t = 0.25 nlerp blends y to 0.1768 and w to 0.9268, and twice the arctangent of their
    // ratio is 21.598 degrees, where slerp gives 22.5. A yaw of 270 is reached fastest by turning
    // -90, so halfway is -45, read as 315. A step of -30 away from the target reads as 330.
    const std::vector<Row> rows = {
        {"nlerp is not uniform", Quaternion::Lerp(Quaternion::identity, yaw90, 0.25f), 21.598161f},
        {"nlerp midpoint", Quaternion::Lerp(Quaternion::identity, yaw90, 0.5f), 45},
        {"nlerp flips b", Quaternion::Lerp(Quaternion::identity, yaw90Negated, 0.5f), 45},
        {"nlerp clamps t", Quaternion::Lerp(Quaternion::identity, yaw90, 2.0f), 90},
        {"slerp is uniform", Quaternion::Slerp(Quaternion::identity, yaw90, 0.25f), 22.5f},
        {"slerp shortest arc", Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 270, 0), 0.5f), 315},
        {"slerp takes -b as b", Quaternion::Slerp(Quaternion::identity, yaw90Negated, 0.5f), 45},
        {"slerp clamps t above", Quaternion::Slerp(Quaternion::identity, yaw90, 1.5f), 90},
        {"slerp clamps t below", Quaternion::Slerp(Quaternion::identity, yaw90, -1.0f), 0},
        {"turn by the step", Quaternion::RotateTowards(Quaternion::identity, yaw90, 30), 30},
        {"no overshoot", Quaternion::RotateTowards(Quaternion::identity, yaw90, 200), 90},
        {"negative step turns away", Quaternion::RotateTowards(Quaternion::identity, yaw90, -30), 330},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(YawOf(r.got), r.yaw)), 0.0f, kDegTol);
        Vector3 e = r.got.eulerAngles();
        // All rows turn about y, so pitch and roll must stay at zero. The absolute values are
        // added so that opposite errors cannot cancel out.
        EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(0, e.x)) + std::fabs(Mathf::DeltaAngle(0, e.z)), 0.0f, kDegTol);
    }
    // Already there: the target itself comes back.
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion same = Quaternion::RotateTowards(q, q, 5);
    // Compared without tolerance: a result that was interpolated again could differ in the last
    // bits.
    EXPECT_EQ(same.x, q.x);
    EXPECT_EQ(same.w, q.w);
}

TEST(MathTest, RotationAngle) {
    struct Row { Quaternion a, b; float degrees; };
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The dead band is on the cosine of half the angle. For 0.1 degrees that is about 1 - 3.8e-7,
    // inside 1e-6, so the angle reads as 0; for 1 degree it is about 1 - 3.8e-5, outside, so it is
    // measured.
    const std::vector<Row> rows = {
        {Quaternion::identity, Quaternion::Euler(0, 90, 0), 90},
        {q, {-q.x, -q.y, -q.z, -q.w}, 0},                      // one rotation, two signs
        {Quaternion::identity, Quaternion::Euler(0, 0.1f, 0), 0},  // within the 1e-6 dead band
        {Quaternion::identity, Quaternion::Euler(0, 0, 1), 1},
        {Quaternion::identity, Quaternion::Euler(0, 180, 0), 180},
    };
    // The tolerance is wide because a cosine near 1 is coarse in float: one rounding step can
    // shift a 1 degree result by nearly 0.001. It is still far below the 0.1 degrees that must
    // read as 0.
    for (const Row& r : rows) EXPECT_NEAR(Quaternion::Angle(r.a, r.b), r.degrees, 0.01f);
}

TEST(MathTest, VectorSlerpTurnsTheDirectionAndBlendsTheLength) {
    const float h = 0.70710678f;
    ExpectVec(Vector3::Slerp(Vector3::right, Vector3::forward, 0.5f), {h, 0, h});
    // Direction and length are blended apart: halfway between lengths 2 and 4 is 3, at 45 degrees.
    // A straight blend would give (1, 0, 2), shorter and off that angle.
    ExpectVec(Vector3::Slerp(Vector3::right * 2, Vector3::forward * 4, 0.5f), Vector3(h, 0, h) * 3);
    ExpectVec(Vector3::Slerp(Vector3::right, Vector3::forward, 2.0f), Vector3::forward);   // t clamped
    ExpectVec(Vector3::Slerp(Vector3::zero, Vector3(2, 0, 0), 0.5f), {1, 0, 0});          // linear
    ExpectVec(Vector3::Slerp(Vector3::right, Vector3::right * 3, 0.5f), Vector3::right * 2);
    // Opposite vectors turn through some perpendicular.
    Vector3 half = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    // Which perpendicular is taken is left open, so the test asks for unit length and a right
    // angle, not for one vector.
    EXPECT_NEAR(half.magnitude(), 1.0f, kTol);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::right), 0.0f, kTol);
    ExpectVec(Vector3::Slerp(Vector3::right, Vector3::left, 1.0f), Vector3::left);
}

TEST(MathTest, VectorRules) {
    ExpectVec(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3), {3, 0, 0});
    // The target is nearer than the step, so the result stops on it.
    ExpectVec(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 3), {1, 0, 0});
    ExpectVec(Vector3::Lerp(Vector3::zero, {10, 0, 0}, 1.5f), {10, 0, 0});
    ExpectVec(Vector3::LerpUnclamped(Vector3::zero, {10, 0, 0}, 1.5f), {15, 0, 0});

    // The two lengths lie on either side of the cutoff: 1e-5 gives the zero vector, 2e-5 a unit
    // vector.
    ExpectVec(Vector3(1e-5f, 0, 0).normalized(), Vector3::zero);
    ExpectVec(Vector3(2e-5f, 0, 0).normalized(), Vector3::right);

    struct AngleRow { Vector3 a, b; float degrees; };
    // In the last row the squared lengths are 1e-16 each, and the root of their product is 1e-16,
    // under the limit. The answer is then 0, although the vectors stand at right angles.
    const std::vector<AngleRow> angles = {
        {Vector3::right, Vector3::forward, 90},
        {Vector3::right, Vector3::left, 180},
        {{1, 1, 0}, {3, 0, 0}, 45},
        {Vector3::zero, Vector3::forward, 0},
        {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0},  // below the 1e-15 denominator
    };
    for (const AngleRow& r : angles) EXPECT_NEAR(Vector3::Angle(r.a, r.b), r.degrees, kDegTol);

    ExpectVec(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up), {1, 0, 3});
    // The normal need not be of unit length: with (0, 2, 0) the dot product 4 is divided by the
    // squared length 4, which removes the same part as up does. A zero normal, next, leaves the
    // vector unchanged.
    ExpectVec(Vector3::ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3});
    ExpectVec(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::zero), {1, 2, 3});
    // Fixes the sign of the cross product: y cross z is +x.
    ExpectVec(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
}

TEST(MathTest, ScalarRules) {
    struct Row { const char* what; float got, expected; };
    // Repeat stays at or above 0 and below the length, also for negative input: -1 + 3 = 2, and 3
    // wraps to 0. PingPong rises and falls over twice the length: 5 wraps to 1 in a period of 4
    // and is still rising, 3 is on the way down and gives 4 - 3 = 1, and -1 wraps to 3 with the
    // same result.
    const std::vector<Row> rows = {
        {"Lerp clamps", Mathf::Lerp(0, 10, 1.5f), 10},
        {"LerpUnclamped", Mathf::LerpUnclamped(0, 10, 1.5f), 15},
        {"MoveTowards", Mathf::MoveTowards(0, 10, 3), 3},
        {"MoveTowards arrives", Mathf::MoveTowards(5, 4, 3), 4},
        {"Repeat(-1, 3)", Mathf::Repeat(-1, 3), 2},
        {"Repeat(7, 3)", Mathf::Repeat(7, 3), 1},
        {"Repeat(3, 3)", Mathf::Repeat(3, 3), 0},
        {"PingPong(5, 2)", Mathf::PingPong(5, 2), 1},
        {"PingPong(3, 2)", Mathf::PingPong(3, 2), 1},
        {"PingPong(4, 2)", Mathf::PingPong(4, 2), 0},
        {"PingPong(-1, 2)", Mathf::PingPong(-1, 2), 1},
    };
    for (const Row& r : rows) EXPECT_NEAR(r.got, r.expected, kTol) << r.what;
}

// The kept sines and cosines give Quaternion::Euler's very bits, whichever axes change.
TEST(MathTest, EulerCacheGivesEulersRotationExactly) {
    // The order matters. Zero comes first, as a new cache must not take its initial state for a
    // finished result. The next steps change one axis at a time, one step repeats its angles, and
    // the last two change all three together.
    const Vector3 steps[] = {{0, 0, 0},     {30, 0, 0},    {30, 45, 0},     {30, 45, -12.5f},
                             {31, 45, -12.5f}, {31, 45, -12.5f}, {0, 0, 0},  {-270, 720, 0.001f}};
    // One cache for all steps: made anew in the loop it would have nothing kept to test.
    EulerCache cache;
    for (Vector3 e : steps) {
        // Packs pitch and yaw into one number for the trace: 30 and 45 show as 30045.
        SCOPED_TRACE(e.x * 1000 + e.y);
        Quaternion kept = cache.Rotation(e), fresh = Quaternion::Euler(e);
        // Exact comparison on purpose, since callers may swap one for the other without a rotation
        // changing by even a bit.
        EXPECT_EQ(kept.x, fresh.x);
        EXPECT_EQ(kept.y, fresh.y);
        EXPECT_EQ(kept.z, fresh.z);
        EXPECT_EQ(kept.w, fresh.w);
    }
}

}  // namespace
}  // namespace sk
