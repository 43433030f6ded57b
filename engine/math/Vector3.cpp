/*
 * Turns one vector's direction towards another while changing its length separately. Both public
 * functions split their inputs into unit direction and length, let TurnInPlane do the rotation,
 * and multiply the new length back in. Near-zero inputs have no direction, so they take a
 * straight-line path instead.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {
// Rotates the unit vector v by angle radians in the plane of v and the unit vector towards.
Vector3 TurnInPlane(const Vector3& v, const Vector3& towards, float angle) {
    Vector3 axis = Vector3::Cross(v, towards);
    // For unit inputs the cross product's length is the sine of their angle, so near 0 or 180
    // degrees it is too short to give a reliable axis.
    if (axis.SqrMagnitude() < 1e-12f) {
        // Opposite (or equal) directions: any axis perpendicular to v will do.
        axis = Vector3::Cross(v, std::fabs(v.y) < 0.99f ? Vector3::Up() : Vector3::Right());
    }
    axis.Normalize();
    // Rodrigues' formula with axis perpendicular to v.
    return v * std::cos(angle) + Vector3::Cross(axis, v) * std::sin(angle);
}

// Moves a length without overshooting: 5 towards 2 by at most 1 gives 4.
float MoveScalar(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength <= kEpsilon || targetLength <= kEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    float c = Dot(from, to);
    c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
    const float angle = std::acos(c);
    // Taking the target direction once it is in reach prevents turning past it.
    const Vector3 direction = angle <= maxRadiansDelta ? to : TurnInPlane(from, to, maxRadiansDelta);
    return direction * MoveScalar(currentLength, targetLength, maxMagnitudeDelta);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float aLength = a.Magnitude();
    const float bLength = b.Magnitude();
    if (aLength <= kEpsilon || bLength <= kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 from = a / aLength;
    const Vector3 to = b / bLength;
    float c = Dot(from, to);
    c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
    const float angle = std::acos(c);
    // Angle and length advance by the same t: lengths 1 and 3 give 2 at t = 0.5.
    return TurnInPlane(from, to, angle * t) * (aLength + (bLength - aLength) * t);
}

}  // namespace engine
