#pragma once

#include "engine/math/RandomGenerator.h"

namespace engine {

// The game's one shared generator (see RandomGenerator for the algorithm). It starts, and returns
// at every Statics reset, as if seeded with 0. Code that wants its own stream makes a
// RandomGenerator from a seed instead of reseeding this one.
class Random {
public:
    static constexpr int DefaultSeed = 0;

    static RandomGenerator& Shared();
    // A second generator for what only shows or sounds (blinks, particle counts, sound picks). How
    // often those draw depends on the frame rate; drawing them here keeps the game's own draws, and
    // so its outcome, the same at any frame rate. Reset like the shared one, from its own seed.
    static RandomGenerator& Cosmetic();
    static constexpr int CosmeticSeed = 1;

    static void InitState(int seed) { Shared().InitState(seed); }
    static RandomState GetState() { return Shared().GetState(); }
    static void SetState(const RandomState& s) { Shared().SetState(s); }

    static float Value() { return Shared().Value(); }
    static float Range(float a, float b) { return Shared().Range(a, b); }
    static int Range(int a, int b) { return Shared().Range(a, b); }
    static int NonNegative31() { return Shared().NonNegative31(); }
    static Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }
    static Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Quaternion Rotation() { return Shared().Rotation(); }
};

}  // namespace engine
