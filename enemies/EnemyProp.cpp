/*
 * Moves a carried object between hanging on its enemy and flying free. FixedUpdate tracks the
 * prop's velocity from its positions even while it hangs, so that OnEnemyDamaged can detach it
 * with the motion it already had and add a jump. OnEnemyDestroyed reverses this, using the parent
 * and local pose stored in Awake. Whether the prop still has a parent is the only record of
 * whether it has dropped.
 */
#include "enemies/EnemyProp.h"

#include "audiofx/SoundEffectManager.h"
#include "combat/Health.h"
#include "core/runtime/GlobalSettings.h"
#include "core/time/TimeController.h"
#include "core/util/SceneObjectExtensions.h"
#include "enemies/Enemy.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyProp> registration{"EnemyProp", [](auto& c) {
    c.Field("dorpPropHealthPercent", &EnemyProp::dorpPropHealthPercent)
        .Field("dropSound", &EnemyProp::dropSound)
        .Field("objectiveEvent", &EnemyProp::objectiveEvent)
        .Field("enemy", &EnemyProp::enemy)
        .Field("Rigidbody", &EnemyProp::Rigidbody)
        .Field("parent", &EnemyProp::parent);
}};

constexpr float kSpin = 5.0f;
}  // namespace

void EnemyProp::Awake() {
    engine::Transform* own = GetTransform();
    // Taken before anything can detach the prop; OnEnemyDestroyed restores exactly this pose.
    startPosition = own->GetLocalPosition();
    startRotation = own->GetLocalRotation();
    if (!enemy) {
        engine::Log::Warning("EnemyProp GetComponent<Enemy>()", GetGameObject());
        enemy = SceneObjectExtensions::GetComponentInParents<Enemy>(GetGameObject(), false);
    }
    if (!Rigidbody) {
        engine::Log::Warning("EnemyProp GetComponent<Rigidbody>()", GetGameObject());
        Rigidbody = GetComponent<engine::Rigidbody>();
    }
    if (!parent) parent = own->GetParent();
    if (Health* health = EnemyHealth()) health->onDamaged.Add(this, &EnemyProp::OnEnemyDamaged);
    if (const engine::Rigidbody* body = Rigidbody.Get()) centerOfMass = body->WorldCenterOfMass() - own->GetPosition();
    if (Enemy* owner = enemy.Get()) owner->onDestroyed.Add(this, &EnemyProp::OnEnemyDestroyed);
}

void EnemyProp::OnDestroy() {
    if (Health* health = EnemyHealth()) health->onDamaged.Remove(this, &EnemyProp::OnEnemyDamaged);
    if (Enemy* owner = enemy.Get()) owner->onDestroyed.Remove(this, &EnemyProp::OnEnemyDestroyed);
}

Health* EnemyProp::EnemyHealth() const {
    const Enemy* owner = enemy.Get();
    return owner ? owner->health.Get() : nullptr;
}

engine::Vector3 EnemyProp::PropPosition() const { return GetTransform()->GetPosition() + centerOfMass; }

// Starts the tracking at the current place, so that a prop enabled somewhere new does not read the
// jump as a huge velocity.
void EnemyProp::OnEnable() { lastPosition = PropPosition(); }

void EnemyProp::FixedUpdate() {
    const engine::Vector3 position = PropPosition();
    // Worked out from positions, because a kinematic prop is carried by its parent and not by
    // physics. A move of 0.1 in a step with an inverse of 50 gives a velocity of 5.
    velocity = (position - lastPosition) * TimeController::inverseFixedDeltaTime;
    lastPosition = position;
    engine::Rigidbody* body = Rigidbody.Get();
    // Air drag for the loose prop: the force pulls its velocity toward GlobalMovement and fades to
    // zero as the two become equal.
    if (body && !body->IsKinematic())
        body->AddForce((GlobalSettings::GlobalMovement - velocity) * GlobalSettings::AirResistance,
                       engine::ForceMode::Acceleration);
}

void EnemyProp::OnEnemyDamaged() {
    engine::Transform* own = GetTransform();
    const Health* health = EnemyHealth();
    // The missing parent turns away later hits once the prop has dropped. With the limit at 0.5, a
    // hit that leaves 0.6 keeps the prop on, and one that leaves exactly 0.5 drops it.
    if (!own->GetParent() || !health || health->CurrentHealthPercentage() > dorpPropHealthPercent) return;
    own->SetParent(nullptr, true);
    engine::Rigidbody* body = Rigidbody.Get();
    // A prop without a rigidbody is still detached, but gets no push, no objective event and no
    // sound.
    if (!body) return;
    body->SetIsKinematic(false);
    body->AddTorque(engine::Random::InsideUnitSphere() * kSpin, engine::ForceMode::VelocityChange);
    const Enemy* owner = enemy.Get();
    const engine::Rigidbody* enemyBody = owner ? owner->Rigidbody.Get() : nullptr;
    // Without an enemy body the prop's own origin is used, so the jump follows its centre-of-mass
    // offset.
    const engine::Vector3 from = enemyBody ? enemyBody->GetTransform()->GetPosition() : own->GetPosition();
    const engine::Vector3 away = (PropPosition() - from).Normalized();
    const float a = static_cast<float>(engine::Random::Range(5, 7));
    const float b = static_cast<float>(engine::Random::Range(5, 7));
    engine::Vector3 target = velocity + away * a;
    // The upward part of the jump comes from b alone, replacing the height in away * a. With
    // velocity (1, 0, 0), away (0.6, 0.8, 0), a = 5 and b = 6 the target is (4, 6, 0).
    target.y = velocity.y + b;
    // Applying the difference brings the body to the target velocity, whatever it was moving at
    // before.
    body->AddForce(target - body->GetVelocity(), engine::ForceMode::VelocityChange);
    if (!objectiveEvent.empty()) Objective::TriggerObjectiveEvent(objectiveEvent, 1.0f);
    if (SoundEffectDefinition* sound = dropSound.Get()) SoundEffectManager::Play(sound, GetGameObject(), 0.0f, 0);
}

void EnemyProp::OnEnemyDestroyed() {
    // Physics must let go first, or the body would go on moving the prop after it is back on the
    // enemy.
    if (engine::Rigidbody* body = Rigidbody.Get()) body->SetIsKinematic(true);
    engine::Transform* own = GetTransform();
    own->SetParent(parent.Get(), false);
    // The stored pose is relative to the parent, so it is written after the parent is set.
    own->SetLocalPosition(startPosition);
    own->SetLocalRotation(startRotation);
}

}  // namespace zorvik
