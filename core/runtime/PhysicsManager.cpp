#include "core/runtime/PhysicsManager.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
constexpr engine::Vector3 kProjectGravity{0.0f, -18.0f, 0.0f};

// Stands in for the physics world's gravity setting until the physics module is in.
engine::Vector3& WorldGravity() {
    static engine::Vector3 gravity = kProjectGravity;
    return gravity;
}
}  // namespace

engine::Ref<PhysicsManager> PhysicsManager::instance;
engine::Vector3 PhysicsManager::useGravity = kProjectGravity;
engine::Vector3 PhysicsManager::defaultGravity = kProjectGravity;

namespace {
const engine::ClassRegistration<PhysicsManager> registration{"PhysicsManager"};
const engine::Statics::Registration reset{"PhysicsManager", [] {
    WorldGravity() = kProjectGravity;
    PhysicsManager::instance.Reset();
    PhysicsManager::useGravity = kProjectGravity;
    PhysicsManager::defaultGravity = WorldGravity();
}};
}  // namespace

float PhysicsManager::GravityScale() {
    const float reference = defaultGravity.Magnitude();
    return reference > 0.0f ? useGravity.Magnitude() / reference : 0.0f;
}

void PhysicsManager::SetGravity(const engine::Vector3& newGravity, bool changeGravityRatio) {
    WorldGravity() = newGravity;
    if (changeGravityRatio) useGravity = newGravity;
}

void PhysicsManager::ResetGravity() {
    if (instance) SetGravity(instance->gravity, true);
}

engine::Vector3 PhysicsManager::EngineGravity() { return WorldGravity(); }

void PhysicsManager::OnEnable() {
    instance = this;
    useGravity = gravity;
    WorldGravity() = gravity;
}

void PhysicsManager::OnDisable() { SetGravity(defaultGravity, true); }

}  // namespace zorvik
