#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace zorvik {

class ChainReaction;
class Enemy;
class Health;
class SoundEffectDefinition;
class SoundEffectInstance;

// A henchman flying on a jetpack: the loop plays on him while he lives. Killed, the jetpack takes
// him on a last uncontrolled flight, pushing up and tumbling until a timer as long as his death clip
// runs out and he explodes and goes back to the pool. Explosive props on him cut that short, and a
// henchman removed before the timer runs out still explodes. Each life watches its own removal, so
// every life explodes once at most.
class JetpackHenchman : public engine::Behaviour {
public:
    static constexpr float DefaultDeathFlight = 1.5f;

    void OnDeath();
    void OnDestroyed();
    void OnChainReaction();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<SoundEffectDefinition> jetpackLoop;
    engine::Ref<SoundEffectDefinition> deathLaunch;
    engine::Ref<zorvik::Health> health;
    engine::Ref<zorvik::Enemy> enemy;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::GameObject> explosionEffect;
    engine::Ref<ChainReaction> chainReaction1;
    engine::Ref<ChainReaction> chainReaction2;

    // Seconds of game time left before the death flight ends in the explosion.
    float timer = 0.0f;
    engine::Ref<SoundEffectInstance> jetpackSource;
    bool detonated = false;
    // The tumble of the death flight.
    engine::Vector3 accelerationOffset;

private:
    void ReleaseLoop();
    void Detonate();
    void WatchRemoval(bool watch);

    bool watchingRemoval = false;
};

}  // namespace zorvik
