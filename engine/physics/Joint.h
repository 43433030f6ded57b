#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointEntry;
}

enum class JointType { Fixed = 0 };

// Binds the rigid body of its object to `connectedBody` (or to the world when none). Disabling or
// destroying the joint frees the bodies.
class Joint : public Component {
public:
    Joint() = default;
    Joint(const Joint& other) : Component(other), connectedBody(other.connectedBody) {}
    ~Joint() override;

    Rigidbody* GetConnectedBody() const { return connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    virtual JointType GetJointType() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    detail::JointEntry* entry = nullptr;
    Ref<Rigidbody> connectedBody;
};

}  // namespace engine
