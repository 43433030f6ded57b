/*
 * Samples the engine's noise along another line of its plane for each component, the x axis, the y
 * axis and the diagonal, so one scalar can still give differing components.
 */
#include "audiofx/PerlinNoise.h"

#include "engine/math/Mathf.h"

namespace zorvik {

float PerlinNoise::Noise(float s) { return engine::Mathf::PerlinNoise(s, 0.0f); }

engine::Vector3 PerlinNoise::NoiseVector3D(const engine::Vector3& v) {
    return {engine::Mathf::PerlinNoise(v.x, 0.0f), engine::Mathf::PerlinNoise(0.0f, v.y),
            engine::Mathf::PerlinNoise(v.z, v.z)};
}

engine::Vector3 PerlinNoise::NoiseVector3D(float s) { return NoiseVector3D(engine::Vector3(s, s, s)); }

engine::Vector2 PerlinNoise::NoiseVector2D(const engine::Vector2& v) {
    return {engine::Mathf::PerlinNoise(v.x, 0.0f), engine::Mathf::PerlinNoise(0.0f, v.y)};
}

// The zero z samples a fixed point, so only x and y change with s.
engine::Vector3 PerlinNoise::NoiseVector2D(float s) { return NoiseVector3D(engine::Vector3(s, s, 0.0f)); }

}  // namespace zorvik
