#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace zorvik {

class Enemy;
class Health;
class SoundEffectDefinition;

// Something an enemy carries. It falls off, jumping away from the body, once a hit leaves the
// enemy at or below a fraction of its maximum health, and hangs back in place for the pooled
// enemy's next spawn.
class EnemyProp : public engine::Behaviour {
public:
    void OnEnemyDamaged();
    void OnEnemyDestroyed();
    // World position plus the body's centre-of-mass offset.
    engine::Vector3 PropPosition() const;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Scene data.
    float dorpPropHealthPercent = 0.5f;
    engine::Ref<SoundEffectDefinition> dropSound;
    std::string objectiveEvent;
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::Transform> parent;

    // Runtime.
    engine::Vector3 startPosition;
    engine::Quaternion startRotation = engine::Quaternion::Identity();
    engine::Vector3 centerOfMass;
    engine::Vector3 velocity;
    engine::Vector3 lastPosition;

private:
    Health* EnemyHealth() const;
};

}  // namespace zorvik
