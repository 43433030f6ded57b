#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationClip;
class Animator;
class Camera;
class Transform;
}  // namespace engine

namespace zorvik {

class Projectile;
class SoundEffectDefinition;

// The marker of a coming danger shot: pooled, placed on the muzzle, it waits for its shot's slot in
// the burst, charges so that the charge ends as the shot leaves, then rides the projectile and
// times the rest of its animation to the projectile's arrival. Sized once by camera distance.
class DangerShotWarning : public engine::Behaviour {
public:
    static constexpr float baseScaleDistance = 25.0f;
    static constexpr float inverseBaseScaleDistance = 0.04f;

    void StartDangerWarning(engine::Transform* muzzel, float timeTillLaunch, float delay);
    void SetProjectile(Projectile* newProjectile);
    // Back to the pool, once per use.
    void DestroyMe();
    void SetFollowTransform(engine::Transform* follow);
    void OnEndOfLevelAutoPool() { DestroyMe(); }

    void Awake() override;
    // The follow-and-timing step.
    void LateUpdate() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<SoundEffectDefinition> charge;
    engine::Ref<SoundEffectDefinition> launch;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> animationClip;
    float chargeTime = 0.8f;
    bool targetHero = false;
    bool disableInScreenshotMode = false;

    // Runtime.
    engine::Ref<engine::Camera> cam;
    float animationLength = 1.0f;
    float chargeDelay = 0.0f;
    float timeUntilLaunch = 0.0f;
    engine::Ref<engine::Transform> followTransform;
    engine::Ref<Projectile> projectile;
    float timePlayed = 0.0f;
    bool destroyed = false;

private:
    void StartCharge();
    void Face();
    // Plays the clip's state from a normalised position at a speed.
    void PlayAt(float normalizedTime, float speed);
    void OnProjectileDestroyed(Projectile& destroyedProjectile);
    void Release();
};

}  // namespace zorvik
