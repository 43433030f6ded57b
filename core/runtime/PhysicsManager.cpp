/*
 * Keeps the engine's gravity, the gravity the game runs with and a reference gravity in step.
 * Enabling a manager pushes its own gravity to the engine and the game, and disabling it puts the
 * reference back in both.
 */
#include "core/runtime/PhysicsManager.h"

#include "engine/core/Statics.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
constexpr engine::Vector3 kProjectGravity{0.0f, -18.0f, 0.0f};
}  // namespace

engine::Ref<PhysicsManager> PhysicsManager::instance;
engine::Vector3 PhysicsManager::useGravity = kProjectGravity;
engine::Vector3 PhysicsManager::defaultGravity = engine::Physics::DefaultGravity();

namespace {
const engine::ClassRegistration<PhysicsManager> registration{"PhysicsManager"};
const engine::Statics::Registration reset{"PhysicsManager", [] {
    PhysicsManager::instance.Reset();
    PhysicsManager::useGravity = kProjectGravity;
    // The physics world has reset before this runs, so this reads its start-up setting.
    PhysicsManager::defaultGravity = engine::Physics::GetGravity();
}};
}  // namespace

float PhysicsManager::GravityScale() {
    const float reference = defaultGravity.Magnitude();
    // A zero reference gives 0 instead of a division by zero. With a reference of length 9 and a
    // game gravity of length 18 the scale is 2.
    return reference > 0.0f ? useGravity.Magnitude() / reference : 0.0f;
}

void PhysicsManager::SetGravity(const engine::Vector3& newGravity, bool changeGravityRatio) {
    engine::Physics::SetGravity(newGravity);
    // Without the flag only the engine changes, so GravityScale keeps its value.
    if (changeGravityRatio) useGravity = newGravity;
}

void PhysicsManager::ResetGravity() {
    if (instance) SetGravity(instance->gravity, true);
}

engine::Vector3 PhysicsManager::EngineGravity() { return engine::Physics::GetGravity(); }

void PhysicsManager::OnEnable() {
    instance = this;
    useGravity = gravity;
    engine::Physics::SetGravity(gravity);
}

void PhysicsManager::OnDisable() { SetGravity(defaultGravity, true); }

}  // namespace zorvik
