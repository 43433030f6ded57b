/*
 * Splits a matrix into position, scale and rotation by reading its elements directly, and can
 * write the three parts to a transform.
 */
#include "core/util/Matrix4x4Utility.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
// Rounding can push a sum that should be 0 slightly below it; the floor keeps the root from
// becoming NaN.
float Sqrt0(float v) { return std::sqrt(std::max(0.0f, v)); }
float CopySign(float value, float product) { return product < 0.0f ? -value : value; }
}  // namespace

engine::Vector3 Matrix4x4Utility::GetPosition(const engine::Matrix4x4& m) { return {m(0, 3), m(1, 3), m(2, 3)}; }

engine::Vector3 Matrix4x4Utility::GetScale(const engine::Matrix4x4& m) {
    // Lengths are never negative, so a mirrored axis comes back with a positive scale.
    return {m.GetColumn(0).Magnitude(), m.GetColumn(1).Magnitude(), m.GetColumn(2).Magnitude()};
}

engine::Quaternion Matrix4x4Utility::GetRotation(const engine::Matrix4x4& m) {
    const float d = m(0, 0), e = m(1, 1), f = m(2, 2);
    const float w = Sqrt0(1.0f + d + e + f) / 2.0f;
    float x = Sqrt0(1.0f + d - e - f) / 2.0f;
    float y = Sqrt0(1.0f - d + e - f) / 2.0f;
    float z = Sqrt0(1.0f - d - e + f) / 2.0f;
    // The roots give magnitudes only. The difference of the opposite off-diagonal elements
    // supplies the sign, and a zero product leaves the value positive.
    x = CopySign(x, x * (m(2, 1) - m(1, 2)));
    y = CopySign(y, y * (m(0, 2) - m(2, 0)));
    z = CopySign(z, z * (m(1, 0) - m(0, 1)));
    return {x, y, z, w};
}

void Matrix4x4Utility::ToTransform(const engine::Matrix4x4& m, engine::Transform& transform) {
    transform.SetRotation(GetRotation(m));
    transform.SetPosition(GetPosition(m));
    transform.SetLocalScale(GetScale(m));
}

}  // namespace zorvik
