/*
 * Forwards a joint's life cycle to PhysicsWorld: enabling registers it, disabling or destroying
 * removes it, and changing the connected body of a registered joint registers it afresh, which
 * drops the old constraint.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"

namespace engine {

Joint::~Joint() { PhysicsWorld::RemoveJoint(this); }

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody = body;
    if (entry) {
        PhysicsWorld::RemoveJoint(this);
        PhysicsWorld::AddJoint(this);
    }
}

void Joint::OnEnable() { PhysicsWorld::AddJoint(this); }
void Joint::OnDisable() { PhysicsWorld::RemoveJoint(this); }

namespace {
const ClassRegistration<FixedJoint> registration{"FixedJoint", [](auto&) {}};
}

}  // namespace engine
