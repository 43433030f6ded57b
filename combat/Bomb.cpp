/*
 * Leaves the flight to the rigidbody: the launch sets its velocity, updates turn the nose along it
 * and watch the age, and a collision fires the warhead before the bomb goes back to the pool.
 */
#include "combat/Bomb.h"

#include "combat/Warhead.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Bomb> registration{"Bomb"};
}  // namespace

void Bomb::OnProjectileLaunched(WeaponProjectileInfo shot) {
    launchTime = static_cast<float>(engine::Time::GameTime());
    const engine::Vector3 velocity = shot.shotRay.direction.Normalized() * speed;
    if (rigidbody) {
        rigidbody->SetVelocity(velocity);
        // A reused body may still carry spin from its last flight.
        rigidbody->SetAngularVelocity(engine::Vector3::Zero());
    }
    SetForward(velocity);
}

void Bomb::OnProjectileUpdate() {
    if (rigidbody) SetForward(rigidbody->GetVelocity());
    // Launched at 12 with a maxLifeTime of 10, it goes once game time passes 22.
    if (engine::Time::GameTime() > launchTime + maxLifeTime) DestroyMe();
}

void Bomb::Detonate() {
    if (Warhead* warhead = projectileInfo.warhead.Get()) {
        const engine::Transform* transform = GetTransform();
        warhead->Detonate(projectileInfo, transform->GetPosition(), transform->GetRotation());
    }
    DestroyMe();
}

void Bomb::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // A pooled bomb keeps its body; its contacts set nothing off.
    if (!destroyed) Detonate();
}

}  // namespace zorvik
