#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half-line. The constructor normalises the direction; code that writes `direction` itself
// should keep it unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.Normalized()) {}

    void SetDirection(const Vector3& d) { direction = d.Normalized(); }
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
