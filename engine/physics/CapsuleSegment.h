/*
 * Answers closest-point and bounds queries for a capsule by reducing them to its axis segment and
 * then allowing for the radius.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Geometry of a capsule given by the centres of its cap spheres and its radius.
struct CapsuleSegment {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;

    Vector3 ClosestOnAxis(const Vector3& p) const {
        const Vector3 ab = b - a;
        const float lengthSq = ab.SqrMagnitude();
        // A zero-length axis, as in a sphere, takes t = 0 and avoids dividing by zero.
        float t = lengthSq > 0.0f ? Vector3::Dot(p - a, ab) / lengthSq : 0.0f;
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + ab * t;
    }
    Vector3 ClosestPoint(const Vector3& p) const {
        const Vector3 q = ClosestOnAxis(p);
        const Vector3 d = p - q;
        const float distance = d.Magnitude();
        // A point inside is returned unchanged; with radius 1 and distance 4, the offset shrinks
        // to a quarter.
        return distance <= radius ? p : q + d * (radius / distance);
    }
    void Bounds(Vector3& min, Vector3& max) const {
        const Vector3 r{radius, radius, radius};
        min = Vector3(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z) - r;
        max = Vector3(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z) + r;
    }
};

}  // namespace engine
