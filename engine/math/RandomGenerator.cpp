/*
 * Produces a reproducible stream of random numbers and shapes it into floats, integers, points and
 * rotations. Every draw comes from NextUInt, which advances the state, so the number and order of
 * calls decide all later results. The rejection loops use a varying number of draws.
 */
#include "engine/math/RandomGenerator.h"

#include <cmath>

namespace engine {

namespace {
// k must be 1..31; a shift by 32 would be undefined.
constexpr uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Advances x through the reference, so successive calls give different words.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Uniform in -1..1, both ends included.
float Signed(RandomGenerator& r) { return r.Value() * 2.0f - 1.0f; }
}  // namespace

void RandomGenerator::InitState(int seed) {
    // The cast to 32 bits stops a negative seed from sign-extending: -1 becomes 4294967295.
    uint64_t x = static_cast<uint32_t>(seed);
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    state.s[0] = static_cast<uint32_t>(a);
    state.s[1] = static_cast<uint32_t>(a >> 32);
    state.s[2] = static_cast<uint32_t>(b);
    state.s[3] = static_cast<uint32_t>(b >> 32);
}

void RandomGenerator::SetState(const RandomState& s) {
    if ((s.s[0] | s.s[1] | s.s[2] | s.s[3]) == 0) {
        InitState(0);
        return;
    }
    state = s;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t* s = state.s;
    const uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

// 24 bits fit a float exactly, so the largest draw gives exactly 1.
float RandomGenerator::Value() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

float RandomGenerator::Range(float a, float b) {
    const float t = Value();
    // Written as a blend of the ends so that t = 0 and t = 1 give a and b exactly.
    return a * (1.0f - t) + b * t;
}

int RandomGenerator::Range(int a, int b) {
    if (b <= a) return a;
    // Subtracts in 64 bits, as the span of two ints can exceed an int.
    const uint32_t range = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    // Multiply-shift with rejection of the few low products that would bias the result.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * range;
    uint32_t low = static_cast<uint32_t>(m);
    // threshold is below range, so this test skips the costly remainder for most draws when range
    // is small. For range 6 the threshold is 2^32 mod 6 = 4, and low values 0 to 3 are redrawn.
    if (low < range) {
        const uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * range;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<int64_t>(m >> 32));
}

int RandomGenerator::NonNegative31() { return static_cast<int>(NextUInt() >> 1); }

Vector3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        // Separate initialisers run left to right, which fixes which draw becomes x, y and z;
        // function arguments would not.
        const float x = Signed(*this), y = Signed(*this), z = Signed(*this);
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    for (;;) {
        const float x = Signed(*this), y = Signed(*this), z = Signed(*this);
        const float sqr = x * x + y * y + z * z;
        // The lower bound avoids scaling up a vector too short to have an accurate direction.
        if (sqr <= 1.0f && sqr > 1e-6f) {
            const float inv = 1.0f / std::sqrt(sqr);
            return {x * inv, y * inv, z * inv};
        }
    }
}

Vector2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const float x = Signed(*this), y = Signed(*this);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Quaternion RandomGenerator::Rotation() {
    // Shoemake's method: three uniform numbers to a uniform unit quaternion.
    const float u1 = Value();
    const float u2 = Value() * 6.2831853f;
    const float u3 = Value() * 6.2831853f;
    // u1 lies in 0..1, so both roots are real and a * a + b * b = 1.
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.Normalized();
}

}  // namespace engine
