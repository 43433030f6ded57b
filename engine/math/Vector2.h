/*
 * Plain 2D float vector used by value, with arithmetic, lengths, interpolation and angles. Most of
 * the work rests on SqrMagnitude and Dot: the square root is taken where a real length is needed,
 * and comparisons against limits are done on squared values. Functions that divide by a length
 * first test for zero or near-zero input, so they return a defined result instead of NaN. The raw
 * division operators make no such test.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D vector of floats. Y is up, X right.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Lengths at or below this count as zero when normalising.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Left() { return {-1, 0}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Index 0 is x and every other index is y; there is no range check.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    // Equal within a tiny tolerance (squared distance below 1e-10).
    bool operator==(const Vector2& o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    // Defined through the tolerant ==, so vectors that differ by rounding are not unequal. Such
    // equality is not transitive: a chain of close neighbours can end far from its start.
    bool operator!=(const Vector2& o) const { return !(*this == o); }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A near-zero vector normalises to zero.
    Vector2 Normalized() const {
        const float m = Magnitude();
        return m > kEpsilon ? *this / m : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    static constexpr float SqrDistance(const Vector2& a, const Vector2& b) { return (a - b).SqrMagnitude(); }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        // Clamping t keeps the result between a and b; use LerpUnclamped to extrapolate.
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    // Steps from current towards target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        const Vector2 d = target - current;
        const float sqr = d.SqrMagnitude();
        // The zero test prevents a division by zero below. A negative step skips the arrival test
        // and moves away from target.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + d / std::sqrt(sqr) * maxDistanceDelta;
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        const float sqr = v.SqrMagnitude();
        // A zero vector leaves here, so the division below has a non-zero length. For example (3,
        // 4) limited to 2 has 25 > 4 and becomes (1.2, 1.6).
        if (sqr <= maxLength * maxLength) return v;
        return v / std::sqrt(sqr) * maxLength;
    }
    // Unsigned angle in degrees, 0 when either vector is near zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        float c = Dot(from, to) / denominator;
        // Rounding can push the cosine slightly outside -1..1, where acos returns NaN.
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        return std::acos(c) * 57.29578f;
    }
    // Angle in degrees, positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        const float a = Angle(from, to);
        // The sign is that of the 2D cross product: Right to Up gives 1, so +90, and Up to Right
        // gives -1, so -90. Exactly opposite vectors give 0 and keep +180.
        return from.x * to.y - from.y * to.x < 0.0f ? -a : a;
    }
    // Mirrors direction about the line whose normal is inNormal (unit).
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& inNormal) {
        // With direction (1, -1) and normal (0, 1) the dot is -1, giving (1, 1). A normal that is
        // not unit length scales the correction wrongly.
        return direction - inNormal * (2.0f * Dot(inNormal, direction));
    }
    // Rotated a quarter turn counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
};

constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

}  // namespace engine
