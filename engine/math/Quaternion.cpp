/*
 * Implements rotations as quaternions: building them from angles, axes, directions or matrices,
 * blending them, and turning them back into angles. Angles are degrees at the interface and
 * radians inside. Usable lets an all-zero quaternion count as the identity, and the functions that
 * would otherwise divide by its length or collapse to zero go through it. q and -q describe the
 * same rotation, so the blends and Angle allow for the sign. In a product the right-hand rotation
 * applies first.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Matrix4x4.h"

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// Replaces only the exact zero value and does not normalise; callers that need unit length call
// Normalized as well.
Quaternion Usable(const Quaternion& q) { return q.IsZero() ? Quaternion::Identity() : q; }
}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const Quaternion qx = AngleAxis(xDegrees, Vector3::Right());
    const Quaternion qy = AngleAxis(yDegrees, Vector3::Up());
    const Quaternion qz = AngleAxis(zDegrees, Vector3::Forward());
    // EulerAngles is solved for this very order, so the two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    // A quaternion stores half the turn: 90 degrees about (0, 1, 0) uses 45 and gives (0, 0.7071,
    // 0, 0.7071).
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// Builds an orthonormal right, up, forward frame and converts it to a quaternion that takes +z to
// forward. up is only a hint, since it need not be perpendicular to forward.
Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        // Forward parallel to up: pick any perpendicular right axis.
        r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::Up() : Vector3::Right(), f).Normalized();
    }
    // Replaces the caller's up with one perpendicular to both; f and r are perpendicular unit
    // vectors, so it needs no normalising.
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch computes one large component from the diagonal, with s four times its size, and
    // divides by s for the rest, so the divisor stays well away from zero. Forward (0, 0, -1) with
    // up (0, 1, 0) has trace -1 and m11 = 1: s = 4 and q = (0, 1, 0, 0), a half turn about y.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    const float d = Vector3::Dot(a, b);
    if (d >= 0.999999f) return Identity();
    // For opposite directions the cross product vanishes and any perpendicular axis serves. The
    // second choice covers a direction lying along the right axis itself.
    if (d <= -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, whose ratio is the tangent of the half
    // angle, so normalising gives the rotation without trigonometry. From x to y this is (0, 0, 1,
    // 1) before normalising: 90 degrees about z.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a0, const Quaternion& b0, float t) {
    const Quaternion a = Usable(a0);
    Quaternion b = Usable(b0);
    float cosom = Dot(a, b);
    // Negating b leaves its rotation unchanged but makes the blend take the shorter arc.
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float k0, k1;
    // For nearly equal inputs sinom approaches 0 and the division would lose precision; linear
    // weights are practically the same there.
    if (cosom > 0.9995f) {
        k0 = 1.0f - t;
        k1 = t;
    } else {
        const float omega = std::acos(cosom);
        const float sinom = std::sin(omega);
        k0 = std::sin((1.0f - t) * omega) / sinom;
        k1 = std::sin(t * omega) / sinom;
    }
    return Quaternion{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1}
        .Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a0, const Quaternion& b0, float t) {
    const Quaternion a = Usable(a0);
    Quaternion b = Usable(b0);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    // Linear weights make the turning speed vary with t; for unit inputs the ends and the midpoint
    // still agree with SlerpUnclamped.
    const float k = 1.0f - t;
    const Quaternion r{a.x * k + b.x * t, a.y * k + b.y * t, a.z * k + b.z * t, a.w * k + b.w * t};
    return r.IsZero() ? Identity() : r.Normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q0) {
    const Quaternion q = Usable(q0);
    const float n = Dot(q, q);
    // Dividing by the squared length makes this a true inverse for lengths other than 1: (0, 0, 0,
    // 2) gives (0, 0, 0, 0.5).
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q zero degrees apart and limits the result to 0..180; the
    // cap keeps rounding from pushing acos out of its domain.
    const float d = std::min(std::fabs(Dot(Usable(a).Normalized(), Usable(b).Normalized())), 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Angle reports exactly 0 below roughly 0.16 degrees, so this both avoids a division by zero
    // and snaps to the target.
    if (angle == 0.0f) return Usable(to);
    // The step is a fraction of the whole angle: 30 of 90 degrees gives t = 1/3. Slerp clamps a
    // negative step to 0, which stays at from.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::FromMatrix(const Matrix4x4& m) {
    // Rounding can leave a sum that should be 0 slightly negative; clamping keeps sqrt from
    // returning NaN.
    auto sqrt0 = [](float v) { return std::sqrt(std::max(0.0f, v)); };
    const float d = m(0, 0), e = m(1, 1), f = m(2, 2);
    // For a rotation matrix each sum is four times a squared component: the identity gives 0, 0, 0
    // and sqrt(4) / 2 = 1. w is taken as non-negative, which lets the differences below decide the
    // other signs.
    Quaternion q{sqrt0(1 + d - e - f) / 2, sqrt0(1 - d + e - f) / 2, sqrt0(1 - d - e + f) / 2,
                 sqrt0(1 + d + e + f) / 2};
    // A zero difference keeps the positive sign.
    if (m(2, 1) - m(1, 2) < 0.0f) q.x = -q.x;
    if (m(0, 2) - m(2, 0) < 0.0f) q.y = -q.y;
    if (m(1, 0) - m(0, 1) < 0.0f) q.z = -q.z;
    return q;
}

Quaternion Quaternion::FromYaw(float degrees) { return AngleAxis(degrees, Vector3::Up()); }

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Usable(*this).Normalized();
    // Inverse of R = Ry * Rx * Rz.
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // With x at about 90 degrees either way, y and z turn about the same axis and only their
    // combination is known. z is set to 0 and y carries the whole turn.
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRadToDeg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRadToDeg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRadToDeg;
    }
    // atan2 and asin give negative angles for half their range; -30 becomes 330.
    auto wrap = [](float a) { return a < 0.0f ? a + 360.0f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = Usable(*this).Normalized();
    const float w = std::clamp(q.w, -1.0f, 1.0f);
    // Ranges over 0..360, since the sign of w is kept: w = -0.7071 gives 270, not 90 about the
    // opposite axis.
    degrees = 2.0f * std::acos(w) * kRadToDeg;
    const float s = std::sqrt(1.0f - w * w);
    // s is the sine of the half angle. Near 0 there is no turn to define an axis, so a fixed one
    // is returned.
    axis = s < 1e-6f ? Vector3::Right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::Normalized() const {
    if (IsZero()) return Identity();
    const float n = std::sqrt(Dot(*this, *this));
    return {x / n, y / n, z / n, w / n};
}

// Lengths multiply, as neither operand is normalised; long chains of products drift from unit
// length unless the caller normalises.
Quaternion Quaternion::operator*(const Quaternion& o0) const {
    const Quaternion a = Usable(*this);
    const Quaternion o = Usable(o0);
    return {a.w * o.x + a.x * o.w + a.y * o.z - a.z * o.y, a.w * o.y + a.y * o.w + a.z * o.x - a.x * o.z,
            a.w * o.z + a.z * o.w + a.x * o.y - a.y * o.x, a.w * o.w - a.x * o.x - a.y * o.y - a.z * o.z};
}

// Equals q * v * inverse(q) for a unit q, with two cross products. For 90 degrees about z and v =
// (1, 0, 0), t is (0, 1.4142, 0) and the sum is (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0, 1, 0).
Vector3 Quaternion::operator*(const Vector3& v) const {
    const Quaternion q = Usable(*this);
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// The dot product keeps its sign, so q and -q compare unequal here although Angle gives 0 for
// them.
bool Quaternion::operator==(const Quaternion& o) const { return Dot(Usable(*this), Usable(o)) > 0.999999f; }

}  // namespace engine
