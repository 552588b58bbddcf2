/*
 * Draws from one shared generator, so a draw by one user shifts what the next one gets. InitState
 * restarts the sequence from a seed. The ranges and the points on or in a sphere and circle are
 * all built on the same 32-bit step.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace sk {
namespace {

// xoshiro128** seeded through splitmix32: small, fast and the same on every machine.
struct Generator {
    uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};

    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    void Seed(uint32_t seed) {
        uint32_t z = seed;
        for (auto& word : s) {
            z += 0x9E3779B9u;
            uint32_t t = z;
            t = (t ^ (t >> 16)) * 0x85EBCA6Bu;
            t = (t ^ (t >> 13)) * 0xC2B2AE35u;
            word = t ^ (t >> 16);
        }
        // An all-zero state would stay zero forever, since the step just shifts, rotates and xors
        // it.
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    }

    uint32_t Next() {
        uint32_t result = Rotl(s[1] * 5, 7) * 9;
        uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

Generator gRandom = [] {
    Generator g;
    g.Seed(1);
    return g;
}();

}  // namespace

void Random::InitState(uint32_t seed) { gRandom.Seed(seed); }

uint32_t Random::NextUInt() { return gRandom.Next(); }

float Random::value() {
    // 24 random bits over [0, 2^24 - 1], so both 0 and 1 can come out.
    return static_cast<float>(gRandom.Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    // Returns without a draw, so the sequence does not move; this also keeps the modulo below from
    // dividing by zero.
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    // Widened to 64 bits so that the full int range does not overflow. Range(-2, 3) has a span of
    // 5 and gives -2 to 2.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(gRandom.Next() % span));
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float a = Range(0.0f, 2.0f * Mathf::PI);
    // An even z and an even angle spread points evenly over the surface. max keeps a rounding
    // error from reaching sqrt as a negative number.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * Mathf::Cos(a), r * Mathf::Sin(a), z};
}

// Volume grows with the cube of the radius, so the cube root keeps points from crowding at the
// centre.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
    float a = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius: a draw of 0.25 gives radius 0.5, a disc with a
    // quarter of the area.
    float r = std::sqrt(value());
    return {r * Mathf::Cos(a), r * Mathf::Sin(a)};
}

}  // namespace sk
