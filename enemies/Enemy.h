#pragma once

#include <cstdint>
#include <vector>

#include "combat/ImpactResult.h"
#include "core/util/MinMaxValue.h"
#include "enemies/EnemyAnimationState.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "levels/EnemySpawnParameters.h"

namespace engine {
class AnimationClip;
class Animator;
class AnimatorOverrideController;
class AudioSource;
class Camera;
struct Collision;
class Renderer;
class Rigidbody;
class Spline;
class Transform;
}  // namespace engine

namespace zorvik {

class Blinker;
class EnemyHat;
class Health;
class Hero;
class RandomEnemyCollection;
class RendererExtra;
class RigidbodyEvents;
class Shootable;
class SoundEffect;
class SoundEffectDefinition;

// The pooled henchman. A spawn lays the request over the template's own record, swaps the request's
// clips into the instance's override controller and freezes it in its entrance's first frame; Begin
// runs a small state machine (appear, idle, attack, despawn) whose attack clip prepares shots. The
// puppet is kinematic while alive and placed after every frame on its parent, offset and spawn
// spline; dead, it is juggled, pinned or set running by further hits until its destroy timer ends.
class Enemy : public engine::Behaviour {
public:
    enum class EnemyUpdateState : int32_t { Disabled = 0, Enabled = 1, BeginWhenOnScreen = 2, Initialised = 3 };

    // None for a request without a template or when the pool hands out nothing.
    static Enemy* Spawn(EnemySpawnParameters& parameters);
    void Begin();
    void PrepareShot(int index);
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    void DestroyMe();
    bool DespawnWhenOffScreen() const { return despawnWhenOffScreen; }
    void DespawnWhenOffScreen(bool value) { despawnWhenOffScreen = value; }
    void PlayShootAnimation();
    void PlayVoiceSound(SoundEffectDefinition* definition);
    void PlayFoleySound(SoundEffectDefinition* definition);
    bool IsOnScreen() const;
    bool IsAlive() const;
    static Hero* GetHero();
    float AnimationSpeedScale() const;
    int JuggleCount() const { return juggleCount; }
    bool Pinned() const { return pinned; }
    bool TouchedGround() const { return touchedGround; }
    bool SpawnedWithHat() const { return spawnedWithHat; }
    EnemyUpdateState UpdateState() const { return updateState; }
    EnemyAnimationState AnimationState() const { return animationState; }
    void OnEndOfLevelAutoPool() { DestroyMe(); }
    void ReturnHat();

    // Hits and death.
    void OnImpact(const ImpactResult& impactResult);
    void OnKilled();
    void OnRigidbodyCollision(const engine::Collision& collision);
    bool IsJuggleImpact(const ImpactResult& impactResult) const;
    bool IsPinImpact(const ImpactResult& impactResult) const;
    bool IsFireImpact(const ImpactResult& impactResult) const;

    // Placement, spawn path and hero tracking.
    void UpdatePuppetPosition();
    void UpdateSplineMovement();
    void UpdateHeroTracking();
    void AimTrackingNodeAtSpawn();

    // Eyes and limb swing on `flailRenderer`, last in the after-frame step.
    void UpdateFlailValues();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDisable() override;

    engine::Event<> onSpawn;
    engine::Event<> onReset;
    engine::Event<> onBegin;
    engine::Event<int, bool> onPrepareShot;
    engine::Event<const ImpactResult&> onImpact;
    engine::Event<> onKilled;
    engine::Event<> onDestroyed;

    // Scene data.
    int preAllocationCount = 1;
    MinMaxValue noHatAttackInterval{0.0f, 2.0f};
    MinMaxValue hatAttackInterval{0.0f, 1.0f};
    MinMaxValue attackInterval{1.0f, 3.0f};
    float splineSpeed = 15.0f;
    bool faceSplineDirection = false;
    bool loopAnimationOnSplineSegements = false;
    bool juggleable = true;
    float animationSpeedScale = 1.0f;
    float crossfadeTime = 0.2f;
    engine::Ref<RandomEnemyCollection> randomAlternatives;
    bool randomiseHat = true;
    float hatChance = 0.3f;
    engine::Color editorColour{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<SoundEffectDefinition> spawn;
    engine::Ref<SoundEffectDefinition> endSpawn;
    engine::Ref<SoundEffectDefinition> attackSound;
    engine::Ref<SoundEffectDefinition> hurtAlive;
    engine::Ref<SoundEffectDefinition> hurtDead;
    engine::Ref<SoundEffectDefinition> death;
    engine::Ref<SoundEffectDefinition> deathExplosion;
    engine::Ref<SoundEffect> idleAliveSoundEffect;
    engine::Ref<EnemyHat> hatTemplate;
    engine::Ref<engine::Transform> hatNode;
    engine::Ref<engine::Transform> rigidbodyParentNode;
    engine::Ref<engine::Transform> heroTrackingNode;
    float trackingSpeed = 360.0f;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<RigidbodyEvents> rigidbodyEvents;
    engine::Ref<zorvik::Health> health;
    std::vector<engine::Ref<Shootable>> shootables;
    engine::Ref<engine::Renderer> flailRenderer;
    bool blinkyEyes = false;
    bool flail = true;
    engine::Ref<Blinker> blinkout;
    engine::Ref<RendererExtra> rendererExtra;
    EnemySpawnParameters defaultParameters;
    bool isPreview = false;
    bool isCountedAsHenchman = false;
    bool physicsOnDeath = true;
    float defaultDestroyTimer = 2.0f;
    float splineRotationBlendTime = 0.1f;
    float fireRunSpeed = 8.0f;
    float fireBounceVelocity = 8.0f;

    // Runtime.
    EnemySpawnParameters SpawnParameters;
    engine::Ref<EnemyHat> hatInstance;
    bool spawnedWithHat = false;
    EnemyAnimationState animationState = EnemyAnimationState::Default;
    engine::Ref<engine::AnimationClip> currentAnimation;
    engine::Ref<engine::Spline> currentSpline;
    float stateTimer = 0.0f;
    float stateLength = 0.0f;
    float attackTimer = 0.0f;
    // The frame whose delta the timers took off last: an enemy that begins during a frame has
    // waited none of it.
    int64_t countedFrame = -1;
    bool henchmanCounted = false;
    int attacks = 0;
    bool paused = false;
    bool destroyed = false;
    float destroyTimer = -1.0f;
    EnemyUpdateState updateState = EnemyUpdateState::Disabled;
    bool despawnWhenOffScreen = false;
    engine::Ref<engine::AnimatorOverrideController> overrideController;
    float instanceVoicePitch = 1.0f;
    engine::Ref<engine::AudioSource> voiceAudioSource;
    float inverseSplineSpeed = 1.0f / 15.0f;
    float defaultHealth = 2.0f;
    engine::Vector3 lastPosition;
    engine::Vector3 velocity;
    engine::Ref<engine::Camera> cam;
    float blinkTimer = 0.0f;
    float nextBlink = 1.0f;
    engine::MaterialPropertyBlock propertyBlock;
    int ShotCount = 0;
    int DangerBulletChargingCount = 0;
    ImpactResult lastImpact;
    int impactCount = 0;
    int juggleCount = 0;
    bool pinned = false;
    bool touchedGround = false;
    int32_t lastRoundIndex = -1;
    engine::Vector3 fireRunDirection;
    engine::Quaternion killedRotation = engine::Quaternion::Identity();
    float armsFlailTime = 0.0f;
    float legsFlailTime = 0.0f;
    engine::Vector3 splinePosition;
    engine::Quaternion splineRotation = engine::Quaternion::Identity();
    engine::Quaternion oldSplineRotation = engine::Quaternion::Identity();
    double splineChangeTime = 0.0;

    // The hero last found; looked up again whenever it reads none.
    static engine::Ref<Hero> heroCache;

private:
    void Initialise();
    void ResetEnemy();
    void BeginInternal();
    // Counts the state timer down by `elapsed` game seconds and moves on when it has run out.
    void UpdateAnimationState(float elapsed);
    // `late`: game seconds since the change was due; the new state counts from then.
    void StateChange(EnemyAnimationState next, float late = 0.0f);
    void SwapClips();
    // The hat this spawn took from the pool while it is not back there (it may have come off).
    EnemyHat* OwnHat() const;
    engine::Transform* PuppetTransform() const;
    float AnimatorSpeed() const;
    void AnimatorSpeed(float value);
    float ClipLength(const engine::AnimationClip* clip) const;
};

}  // namespace zorvik
