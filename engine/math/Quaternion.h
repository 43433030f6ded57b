#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4x4;

// A rotation. The all-zero value (as authored data may hold) reads as the identity.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    // Euler angles in degrees: z about Z, then x about X, then y about Y (fixed axes).
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear blend along the shorter way; t clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    // From the upper 3x3 of m by the sign-copy method: each component's size from the diagonal,
    // its sign from the matching off-diagonal difference. A scale in m is not removed first.
    static Quaternion FromMatrix(const Matrix4x4& m);
    // A turn of degrees about the vertical axis.
    static Quaternion FromYaw(float degrees);

    // Degrees in 0..360, in the order Euler takes them.
    Vector3 EulerAngles() const;
    // The turn about the vertical axis in degrees (0..360): the y of EulerAngles.
    float Yaw() const { return EulerAngles().y; }
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    // The zero quaternion normalises to the identity.
    bool IsZero() const { return x == 0 && y == 0 && z == 0 && w == 0; }

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(const Vector3& v) const;
    bool operator==(const Quaternion& o) const;
    bool operator!=(const Quaternion& o) const { return !(*this == o); }
};

}  // namespace engine
