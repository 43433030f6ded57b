#pragma once

#include "combat/Projectile.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class Camera;
class Object;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace zorvik {

class ChainReaction;
struct ImpactResult;
class Shootable;

// The grenade an enemy throws as a danger shot, flown by the physics engine: thrown with the
// velocity that lands it on the hero after `flightTime`, it bounces and rolls, beeps ever faster,
// warns the hero, can be caught by a hero able to throw or shot off through its chain reaction, and
// when its fuse runs out explodes, hurting a hero within `checkRange`, in cover or not.
class EnemyDangerGrenade : public Projectile {
public:
    // Replaces the base's creation step: the level reset does not reach an enemy grenade.
    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    float GetInterceptionTime() override { return flightTime; }
    void OnProjectileFixedUpdate() override;
    void OnProjectileUpdate() override;
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;

    void Detonate();
    // The fuse's end: the blast test on the hero, then the explosion.
    void DetonateHero();
    void OnImpact(const ImpactResult& result);
    void TriggerGrenadeWarning();
    void ResetWarningBeep();
    void UpdateWarningBeep();
    void UpdateTimedEvents(float delta);
    void CheckOnScreen();
    void DetectCollisions();

    // Tuned fields.
    float flightTime = 1.2f;
    float extraDetonationTime = 0.5f;
    float fullCollisionTime = 0.3f;
    float checkRange = 2.0f;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<zorvik::Shootable> shootable;
    bool interceptible = true;
    // A sound definition or a bare clip.
    engine::Ref<engine::Object> bounceSound;
    engine::Ref<engine::AudioClip> warningBeep;
    engine::Ref<ChainReaction> chainReaction;
    float warningBeepInterval = 0.5f;
    float warningBeepIntervalSpeedUpPercent = 0.9f;

    // Run-time state.
    int defaultLayer = 0;
    float currentWarningBeepInterval = 0.5f;
    float nextWarningBeepTime = 0.0f;
    float timeTillDetonationTimer = -1.0f;
    float grenadeWarningTimer = -1.0f;
    float detectCollisionTimer = -1.0f;
    bool proximityWarning = false;
    float lastOnScreenCheck = 0.0f;
    engine::Ref<engine::Camera> cam;

private:
    bool subscribed = false;
    bool shotDown = false;
};

}  // namespace zorvik
