#pragma once

#include <string>
#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace zorvik {

class Enemy;
class Health;
class SequencedEnemy;
class SharedParticleEmitter;

// An inflatable enemy boat with several riders, each spawned by a rider step the boat owns. Sinking
// the boat kills its riders; losing every rider wrecks it, each rider's death raising the boat's
// objective event. The riders fire when the boat's attack asks; the engine sound is the bike's.
class EnemyZodiac : public engine::Behaviour {
public:
    void OnSpawn();
    void OnRiderDeath(Enemy* rider);
    void OnDeath();
    void OnPrepareShot(int index, bool harmless);
    void OnContact(const engine::Collision& collision);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<zorvik::Enemy> enemy;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::GameObject> collisionEffect;
    engine::Ref<engine::GameObject> crashEffect;
    engine::Ref<engine::GameObject> explosionEffect;
    engine::Ref<zorvik::Health> health;
    // Loops from the moment the boat is enabled; only its volume and pitch are set here.
    engine::Ref<engine::AudioSource> throttleSource;
    MinMaxValue enginePitch{1.0f, 1.5f};
    int gears = 6;
    float deathUpVelocity = 10.0f;
    std::vector<engine::Ref<SequencedEnemy>> riders;
    bool deathWhenAllRidersDead = true;
    // Set by the animation.
    bool inAir = false;
    bool frontInAir = false;
    engine::Ref<SharedParticleEmitter> backParticles;
    engine::Ref<SharedParticleEmitter> frontParticles;
    int activeRiders = 0;
    float pitch = 1.0f;
    float changeUpPitchShift = 0.5f;
    float airTimeExtraPitch = 0.1f;
    int gear = 1;
    float volume = 0.0f;
    bool ridersShoot = true;
    std::string riderDeathObjectiveEvent;

private:
    void Watch(bool watch);

    bool watching = false;
};

}  // namespace zorvik
