#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace zorvik {

// Smooth two-dimensional noise in about 0..1, with its lattice at whole numbers, read as vectors.
// Each component lies in the noise's range, so offsets built from it lean to the positive side.
class PerlinNoise {
public:
    static float Noise(float s);
    // (noise(x, 0), noise(0, y), noise(z, z)).
    static engine::Vector3 NoiseVector3D(const engine::Vector3& v);
    static engine::Vector3 NoiseVector3D(float s);
    // (noise(x, 0), noise(0, y)).
    static engine::Vector2 NoiseVector2D(const engine::Vector2& v);
    // NoiseVector3D of (s, s, 0): its z is noise(0, 0).
    static engine::Vector3 NoiseVector2D(float s);
};

}  // namespace zorvik
