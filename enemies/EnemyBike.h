#pragma once

#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace zorvik {

class Enemy;
class Health;
class SequencedEnemy;
class SharedParticleEmitter;
class SoundEffectDefinition;
class SoundEffectInstance;

// An enemy motorbike with one rider, spawned by the rider step the bike owns. Bike and rider die
// together: shooting the bike kills the rider and wrecks it in an explosion, shooting the rider off
// crashes it. The engine climbs through the gears on the ground and warbles in the air.
class EnemyBike : public engine::Behaviour {
public:
    void OnSpawn();
    void OnRiderDeath(Enemy* rider);
    void OnDeath();
    void OnContact(const engine::Collision& collision);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<zorvik::Enemy> enemy;
    engine::Ref<SequencedEnemy> rider;
    engine::Ref<engine::Rigidbody> Rigidbody;
    // What each impact of the wreck spawns: the explosion when shot down, the crash when its rider fell.
    engine::Ref<engine::GameObject> collisionEffect;
    engine::Ref<engine::GameObject> crashEffect;
    engine::Ref<engine::GameObject> explosionEffect;
    engine::Ref<zorvik::Health> health;
    engine::Ref<SoundEffectDefinition> throttleSound;
    engine::Ref<SoundEffectInstance> throttleSource;
    MinMaxValue enginePitch{1.0f, 1.5f};
    // Set by the animation.
    bool inAir = false;
    bool frontInAir = false;
    engine::Ref<SharedParticleEmitter> backWheelDust;
    engine::Ref<SharedParticleEmitter> frontWheelDust;
    float pitch = 1.0f;
    float changeUpPitchShift = 0.5f;
    float airTimeExtraPitch = 0.1f;
    int gear = 1;
    int gears = 6;
    float volume = 0.0f;

private:
    void ReleaseThrottle();
};

}  // namespace zorvik
