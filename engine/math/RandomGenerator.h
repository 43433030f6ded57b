#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The generator's whole state; saving and restoring it replays the same draws.
struct RandomState {
    uint32_t s[4] = {0, 0, 0, 0};
};

// A seeded pseudo-random generator that gives the same draws on every machine and build.
// Algorithm: xoshiro128** (Blackman and Vigna) over 32-bit words; a seed is widened to the four
// state words by SplitMix64 started at the seed's unsigned 32-bit value. Every derived draw below
// is written out here, never left to a standard library distribution.
class RandomGenerator {
public:
    RandomGenerator() : RandomGenerator(0) {}
    explicit RandomGenerator(int seed) { InitState(seed); }

    void InitState(int seed);
    RandomState GetState() const { return state; }
    // An all-zero state would stick at zero; it is replaced by the state of seed 0.
    void SetState(const RandomState& s);

    // The raw 32-bit output.
    uint32_t NextUInt();
    // 0..1 with both ends included: the top 24 bits over 2^24 - 1.
    float Value();
    // a..b with both ends included (either order).
    float Range(float a, float b);
    // a..b-1, uniform without bias; a when b <= a.
    int Range(int a, int b);
    // 0..2^31-1: the top 31 bits.
    int NonNegative31();
    // Uniform in the ball of radius 1 (by rejection from the cube).
    Vector3 InsideUnitSphere();
    // Uniform unit vector.
    Vector3 OnUnitSphere();
    // Uniform in the disc of radius 1 (by rejection from the square).
    Vector2 InsideUnitCircle();
    // Uniformly distributed rotation.
    Quaternion Rotation();

private:
    RandomState state;
};

}  // namespace engine
