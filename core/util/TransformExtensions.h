#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace zorvik {

class TransformExtensions {
public:
    // Depth first: each child is compared before its own children are searched; none when absent.
    static engine::Transform* FindChildRecursive(const engine::Transform* transform, std::string_view searchName);
};

}  // namespace zorvik
