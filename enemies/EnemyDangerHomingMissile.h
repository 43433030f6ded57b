#pragma once

#include "combat/Projectile.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class Camera;
class Renderer;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace zorvik {

class ChainReaction;
struct ImpactResult;
class Shootable;

// A rocket fired at the hero as a danger shot. It leaves along the barrel, then at every physics
// step turns its velocity toward where the hero will be, at a rate chosen at launch so that the turn
// takes a fixed share of the flight; it is drawn larger the farther it is from him, beeps faster and
// faster, and explodes on reaching him unless he dodges. Shot down, it goes off through its chain
// reaction.
class EnemyDangerHomingMissile : public Projectile {
public:
    static constexpr float baseScaleDistance = 20.0f;

    EnemyDangerHomingMissile() = default;
    // A clone copies the tuned fields; its run-time state starts fresh.
    EnemyDangerHomingMissile(const EnemyDangerHomingMissile& other);

    // Replaces the base's creation step: the missile does not hear the level reset.
    void Awake() override;
    void OnDestroy() override;

    float GetInterceptionTime() override;
    void OnProjectileFixedUpdate() override;
    void OnProjectileUpdate() override;
    void OnProjectileLaunched(WeaponProjectileInfo newProjectileInfo) override;
    void OnImpact(const ImpactResult& result);
    void SetRenderDepth();
    void ResetWarningBeep();
    void UpdateWarningBeep();
    void UpdateTimedEvents();
    void CheckOnScreen();
    void DetectCollisions();

    // Tuned fields.
    float speed = 10.0f;
    float checkRange = 2.0f;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<zorvik::Shootable> shootable;
    bool interceptible = true;
    float homingRotationSpeed = 180.0f;
    engine::Ref<engine::AudioClip> warningBeep;
    engine::Ref<ChainReaction> chainReaction;
    float warningBeepInterval = 0.5f;
    float warningBeepIntervalSpeedUpPercent = 0.9f;

    // Run-time state.
    float currentWarningBeepInterval = 0.5f;
    float nextWarningBeepTime = 0.0f;
    float actualSpeed = 10.0f;
    engine::Ref<engine::Renderer> onTopRenderer;
    int defaultLayer = 0;
    engine::Vector3 toTarget;
    float detectCollisionTimer = -1.0f;
    float lastOnScreenCheck = 0.0f;
    engine::Ref<engine::Camera> cam;

private:
    // Explodes where it is, facing up, when the shot carries a warhead.
    void DetonateWarhead();
    engine::Vector3 Velocity() const;
    void SetVelocity(const engine::Vector3& velocity);

    engine::MaterialPropertyBlock propertyBlock;
    // One warning per missile for a launch it cannot fly.
    bool warnedFault = false;
    bool shotDown = false;
};

}  // namespace zorvik
