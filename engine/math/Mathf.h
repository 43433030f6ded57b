#pragma once

#include <cmath>
#include <limits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Scalar helpers in single precision. Angles in degrees unless a name says radians.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive float (a denormal) and the largest finite one.
    static constexpr float Epsilon = 1.4e-45f;
    static constexpr float MaxValue = 3.4028235e38f;
    static constexpr float MinValue = -3.4028235e38f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Clamps never fault on inverted bounds: the lower bound is tested first.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    static float Abs(float v) { return std::fabs(v); }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    // +1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Exp(float v) { return std::exp(v); }
    static float Log(float v) { return std::log(v); }
    static float Log(float v, float base) { return std::log(v) / std::log(base); }
    static float Log10(float v) { return std::log10(v); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float v) { return std::asin(v); }
    static float Acos(float v) { return std::acos(v); }
    static float Atan(float v) { return std::atan(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // Towards zero.
    static float Truncate(float v) { return std::trunc(v); }
    // To the nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
    static float Round(float v);
    // Whole-number forms saturate at the int range; NaN gives 0.
    static int FloorToInt(float v) { return ToInt(std::floor(v)); }
    static int CeilToInt(float v) { return ToInt(std::ceil(v)); }
    static int TruncateToInt(float v) { return ToInt(std::trunc(v)); }
    static int RoundToInt(float v) { return ToInt(Round(v)); }

    // Equal up to a relative tolerance of 1e-6, or a few denormals near zero.
    static bool Approximately(float a, float b);

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; equal ends give 0.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Hermite blend from..to with p = clamp01(t): from + (to - from)(3p^2 - 2p^3).
    static constexpr float SmoothStep(float from, float to, float t) {
        const float p = Clamp01(t);
        const float s = p * p * (3.0f - 2.0f * p);
        return to * s + from * (1.0f - s);
    }
    // t wrapped into 0..length: t - floor(t / length) * length. A zero length gives 0.
    static float Repeat(float t, float length);
    // t bounced back and forth over 0..length. A zero length gives 0.
    static float PingPong(float t, float length);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest signed turn from current to target, in -180..180.
    static float DeltaAngle(float current, float target);
    // Lerp the shortest way round the circle; t clamped.
    static float LerpAngle(float a, float b, float t);

    // Critically damped smoothing of current towards target over about smoothTime seconds.
    // currentVelocity is carried between calls. The result never passes the target: when it
    // would, it lands on the target and the velocity becomes 0. A zero deltaTime holds still.
    // The forms without deltaTime step by engine::Time::DeltaTime().
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed = Infinity);
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed = Infinity);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // As SmoothDamp, towards the nearest equivalent of target (in degrees); the result is not wrapped.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    // 2D gradient noise, in about 0..1, 0.5 at every whole-number lattice point. Fixed and seedless.
    static float PerlinNoise(float x, float y);

    static constexpr bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static int NextPowerOfTwo(int v);

private:
    static int ToInt(float v);
};

}  // namespace engine
