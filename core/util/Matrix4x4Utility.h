#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace zorvik {

// Pose parts of a transform matrix (translation in column 3).
class Matrix4x4Utility {
public:
    static engine::Vector3 GetPosition(const engine::Matrix4x4& m);
    // Lengths of columns 0 to 2.
    static engine::Vector3 GetScale(const engine::Matrix4x4& m);
    // Sign-copy method on the unscaled diagonal; the matrix is used as it is.
    static engine::Quaternion GetRotation(const engine::Matrix4x4& m);
    // World rotation and position, local scale.
    static void ToTransform(const engine::Matrix4x4& m, engine::Transform& transform);
};

}  // namespace zorvik
