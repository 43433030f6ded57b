/*
 * Runs a pooled enemy from spawn to its return to the pool. Spawn merges the caller's parameters
 * over the enemy's defaults and leaves it frozen; Begin starts it, at once or when it comes on
 * screen. LateUpdate then steps the timers, the animation states, the spline path, hero tracking
 * and finally placement relative to a parent transform. Hits arrive through OnImpact, death
 * through OnKilled, and FixedUpdate and OnRigidbodyCollision shape the loose body's motion from
 * the last impact. DestroyMe closes the life, and ResetEnemy clears what it left behind before the
 * next.
 */
#include "enemies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audiofx/AudioController.h"
#include "audiofx/AudioSourceExtensions.h"
#include "audiofx/EffectDefinition.h"
#include "audiofx/EffectManager.h"
#include "audiofx/RendererExtra.h"
#include "audiofx/SoundEffect.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/Health.h"
#include "combat/Shootable.h"
#include "combat/ShootableImpactEffects.h"
#include "core/runtime/GlobalSettings.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/PhysicsManager.h"
#include "core/save/Constants.h"
#include "core/save/StatHelper.h"
#include "core/save/StatID.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/TimeController.h"
#include "core/util/CameraExtensions.h"
#include "core/util/Matrix4x4Utility.h"
#include "enemies/EnemyAnimationHelper.h"
#include "enemies/EnemyHat.h"
#include "enemies/RigidbodyEvents.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "levels/RandomEnemyCollection.h"
#include "ui/widgets/Blinker.h"

namespace zorvik {

// Shared by all enemies and refetched by GetHero when empty.
engine::Ref<Hero> Enemy::heroCache;

namespace {
const engine::ClassRegistration<Enemy> registration{"Enemy", [](auto& c) {
    using P = EnemySpawnParameters;
    // Pairs the nested record with one of its members, so each default is registered under its own
    // dotted name.
    constexpr auto defaults = &Enemy::defaultParameters;
    c.Method("OnEndOfLevelAutoPool", &Enemy::OnEndOfLevelAutoPool)
        .Field("preAllocationCount", &Enemy::preAllocationCount).Count(64)
        .Field("noHatAttackInterval", &Enemy::noHatAttackInterval).Range(0, 3600)
        .Field("hatAttackInterval", &Enemy::hatAttackInterval).Range(0, 3600)
        .Field("attackInterval", &Enemy::attackInterval).Range(0, 3600)
        .Field("splineSpeed", &Enemy::splineSpeed).Range(0, 10000)
        .Field("faceSplineDirection", &Enemy::faceSplineDirection)
        .Field("loopAnimationOnSplineSegements", &Enemy::loopAnimationOnSplineSegements)
        .Field("juggleable", &Enemy::juggleable)
        .Field("animationSpeedScale", &Enemy::animationSpeedScale)
        .Field("crossfadeTime", &Enemy::crossfadeTime)
        .Field("randomAlternatives", &Enemy::randomAlternatives)
        .Field("randomiseHat", &Enemy::randomiseHat)
        .Field("hatChance", &Enemy::hatChance).Range(0, 1)
        .Field("spawn", &Enemy::spawn)
        .Field("endSpawn", &Enemy::endSpawn)
        .Field("attackSound", &Enemy::attackSound)
        .Field("hurtAlive", &Enemy::hurtAlive)
        .Field("hurtDead", &Enemy::hurtDead)
        .Field("death", &Enemy::death)
        .Field("deathExplosion", &Enemy::deathExplosion)
        .Field("hatTemplate", &Enemy::hatTemplate)
        .Field("hatNode", &Enemy::hatNode)
        .Field("trackingSpeed", &Enemy::trackingSpeed).Range(0, 100000)
        .Field("blinkyEyes", &Enemy::blinkyEyes)
        .Field("flail", &Enemy::flail)
        .Field("isCountedAsHenchman", &Enemy::isCountedAsHenchman)
        .Field("physicsOnDeath", &Enemy::physicsOnDeath)
        .Field("defaultDestroyTimer", &Enemy::defaultDestroyTimer).Range(0, 3600)
        .Field("splineRotationBlendTime", &Enemy::splineRotationBlendTime)
        .Field("fireRunSpeed", &Enemy::fireRunSpeed)
        .Field("fireBounceVelocity", &Enemy::fireBounceVelocity)
        .Field("defaultParameters.heroTracking", defaults, &P::heroTracking)
        .Field("defaultParameters.hasHat", defaults, &P::hasHat)
        .Field("defaultParameters.isHarmless", defaults, &P::isHarmless)
        .Field("defaultParameters.isNonLeathal", defaults, &P::isNonLeathal)
        .Field("defaultParameters.disableAfterSpawn", defaults, &P::disableAfterSpawn)
        .Field("defaultParameters.attackLimit", defaults, &P::attackLimit).Count(1000, -1)
        .Field("defaultParameters.firstAttackDelay", defaults, &P::firstAttackDelay).Range(0, 3600)
        .Field("defaultParameters.delayBeginUntilOnScreen", defaults, &P::delayBeginUntilOnScreen)
        .Field("defaultParameters.invincibleUntilBegin", defaults, &P::invincibleUntilBegin)
        .Field("defaultParameters.invincibleUntilEndOfSpawn", defaults, &P::invincibleUntilEndOfSpawn)
        .Field("defaultParameters.detachOnDeath", defaults, &P::detachOnDeath)
        .Field("defaultParameters.testLineOfSight", defaults, &P::testLineOfSight);
}};
const engine::Statics::Registration reset{"Enemy", [] { Enemy::heroCache.Reset(); }};

// The same margin, on both axes, serves the on-screen test and the off-screen despawn.
constexpr float kViewportBuffer = 0.1f;
// Peak of the sine written to the flail shader properties.
constexpr float kFlailAmplitude = 0.333f;

int LegsFlailId() {
    // Looked up at the first call and kept, so the string lookup happens neither during static
    // initialisation nor every frame.
    static const int id = engine::Shader::PropertyToID(Constants::ShaderProperties::LegsFlail);
    return id;
}
int ArmsFlailId() {
    static const int id = engine::Shader::PropertyToID(Constants::ShaderProperties::ArmsFlail);
    return id;
}
int EmissionStrengthId() {
    static const int id = engine::Shader::PropertyToID(Constants::ShaderProperties::EmissionStrength);
    return id;
}

// Authored offsets may leave the rotation all zero; that means no turn.
engine::Quaternion Rotation(const engine::Quaternion& q) {
    // A product with an all-zero quaternion is all zero too, which in UpdatePuppetPosition would
    // wipe out the parent's rotation and the spline's turn.
    return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f ? engine::Quaternion::Identity() : q;
}

// Facing a target: the negative forward axis points along d.
bool FaceAway(const engine::Vector3& d, const engine::Vector3& up, engine::Quaternion& out) {
    // A target closer than about 1e-5 gives no usable direction. out is then left unwritten, so
    // callers must check the result before they use it.
    if (d.SqrMagnitude() < 1e-10f) return false;
    out = engine::Quaternion::LookRotation(-d.Normalized(), up);
    return true;
}

// Drops the height, so that aiming with the result turns about the vertical axis without tilting.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

// ---- creation and reset

// The override controller was made for this enemy; it goes with it.
void Enemy::OnDestroy() {
    if (engine::AnimatorOverrideController* own = overrideController.Get()) engine::Object::Destroy(own);
}

void Enemy::Awake() {
    // Five blinkers are made ahead of time, so deaths close together find them waiting.
    if (Blinker* blinker = blinkout.Get())
        ObjectPoolManager::PreAllocatePool(blinker->GetGameObject(), 5, false);
    if (engine::Animator* animator = Animator.Get()) {
        animator->stabilizeFeet = false;
        // Each enemy gets an override controller of its own, so SwapClips can change its clips
        // without touching other enemies that share the base controller.
        overrideController =
            engine::AnimatorOverrideController::Create(GetGameObject()->GetName(), animator->GetController());
        animator->Rebind();
    }
    // Stored as seconds per unit of spline length; a speed of 0 gives 0 instead of a division by
    // zero, and StateChange then works with a travel time of 0.
    inverseSplineSpeed = splineSpeed != 0.0f ? 1.0f / splineSpeed : 0.0f;
    EnemyAnimationHelper::PreHash();
    // Has to come before the subscriptions below, since it finds the health and the shootables
    // when the scene data names none.
    Initialise();
    // A preview instance has no place in the running game. It leaves before it subscribes to
    // anything or gets an audio source.
    if (isPreview && engine::Application::IsPlaying()) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    // The voice sits on the puppet's object, so the sound stays with the body when physics carries
    // it away from the root.
    voiceAudioSource = AudioSourceExtensions::AddAudioSource(PuppetTransform()->GetGameObject());
    if (Health* own = health.Get()) {
        own->onDeath.Add(this, &Enemy::OnKilled);
        // The maximum as authored, remembered so that ResetEnemy can undo changes made to it
        // during a life.
        defaultHealth = own->MaxHealth();
    }
    for (const auto& ref : shootables) {
        Shootable* shootable = ref.Get();
        if (!shootable) continue;
        // The back link lets a hit zone find the enemy it belongs to; its impacts come back
        // through the subscription below.
        shootable->enemy = this;
        shootable->onImpact.Add(this, &Enemy::OnImpact);
    }
    // Collision messages go to the object that holds the rigidbody, so the forwarder is added
    // there and not on the enemy's root.
    if (engine::Rigidbody* body = Rigidbody.Get(); body && !rigidbodyEvents) {
        engine::Log::Warning(GetGameObject()->GetName() + " AddComponent RigidbodyEvents", GetGameObject());
        rigidbodyEvents = body->GetGameObject()->AddComponent<RigidbodyEvents>();
    }
    if (RigidbodyEvents* events = rigidbodyEvents.Get()) events->onCollisionEnter.Add(this, &Enemy::OnRigidbodyCollision);
    if (!rendererExtra) {
        engine::Log::Warning(GetGameObject()->GetName() + " AddComponent RendererExtra", GetGameObject());
        rendererExtra = GetGameObject()->AddComponent<RendererExtra>();
        rendererExtra->ControlVisibility(GetGameObject());
    }
    ResetEnemy();
}

void Enemy::Initialise() {
    // Remembered while the puppet still hangs in its authored place. OnKilled may move it directly
    // under the root, and ResetEnemy and Spawn use this node to put it back.
    if (engine::Rigidbody* body = Rigidbody.Get()) rigidbodyParentNode = body->GetTransform()->GetParent();
    SpawnParameters.CopyFrom(defaultParameters);
    paused = false;
    // The scene link is preferred; the lookup is a fallback that logs a warning naming the object.
    if (!health) {
        engine::Log::Warning(GetGameObject()->GetName() + " GetComponent<Health>()", GetGameObject());
        health = GetComponent<zorvik::Health>();
    }
    if (shootables.empty()) {
        engine::Log::Warning(GetGameObject()->GetName() + " GetComponentsInChildren<Shootable>()", GetGameObject());
        for (Shootable* shootable : GetGameObject()->GetComponentsInChildren<Shootable>(true))
            shootables.emplace_back(shootable);
    }
}

void Enemy::ResetEnemy() {
    // OnKilled switches the animator off when there is no death clip, so a reused enemy needs it
    // on again.
    if (engine::Animator* animator = Animator.Get()) animator->SetEnabled(true);
    destroyed = false;
    attacks = 0;
    DangerBulletChargingCount = 0;
    ShotCount = 0;
    juggleCount = 0;
    pinned = false;
    touchedGround = false;
    paused = false;
    attackTimer = 0.0f;
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        // Takes the body back from physics before its pose is restored, so that the simulation
        // does not move it on from there.
        body->SetIsKinematic(true);
        body->SetInterpolation(false);
        engine::Transform* puppet = body->GetTransform();
        // When the body sits on the root itself, resetting its local pose would throw away the
        // position the pool has just given the enemy.
        if (puppet != GetTransform()) {
            puppet->SetParent(rigidbodyParentNode.Get(), false);
            puppet->SetLocalPosition(engine::Vector3::Zero());
            puppet->SetLocalRotation(engine::Quaternion::Identity());
        }
        // FixedUpdate and OnImpact raise or lower these values while a corpse is in the air, so
        // the resting values are written back.
        body->SetDrag(0.1f);
        body->SetAngularDrag(0.1f);
    }
    killedRotation = engine::Quaternion::Identity();
    if (Health* own = health.Get()) {
        // The maximum goes in first, so the reset starts from the authored health and not from a
        // value left by the previous life.
        own->MaxHealth(defaultHealth);
        own->ResetHealth();
    }
    onReset.Raise();
}

// ---- spawn and begin

Enemy* Enemy::Spawn(EnemySpawnParameters& parameters) {
    // Nothing is spawned and null is returned without a template, when the random choice gives
    // none, or when the pool yields no instance.
    if (!parameters.SpawnTemplate) return nullptr;
    const engine::Transform* parent = parameters.parentTransform.Get();
    // The offset is applied in the parent's space: with an unrotated parent at (10, 0, 0) and an
    // offset of (0, 0, 5) the enemy appears at (10, 0, 5). Without a parent the offset is the
    // world pose.
    const engine::Matrix4x4 pose =
        (parent ? parent->LocalToWorldMatrix() : engine::Matrix4x4::Identity()) *
        engine::Matrix4x4::TRS(parameters.parentOffsetPosition, Rotation(parameters.parentOffsetRotation),
                               engine::Vector3::One());
    const engine::Vector3 position = Matrix4x4Utility::GetPosition(pose);
    const engine::Quaternion rotation = Matrix4x4Utility::GetRotation(pose);

    if (RandomEnemyCollection* alternatives = parameters.SpawnTemplate->randomAlternatives.Get()) {
        // Line of sight is tested 1.65 above the spawn position and not at its base, and handed to
        // the collection as one input for its choice.
        const bool lineOfSight = HeroCamera::TestLineOfSight(position + engine::Vector3{0.0f, 1.65f, 0.0f});
        // The pick is written into the caller's parameters, so the merge further down also sees
        // the chosen template.
        parameters.SpawnTemplate = alternatives->GetRandomEnemy(GetHero(), position, lineOfSight);
        if (!parameters.SpawnTemplate) return nullptr;
    }

    Enemy* enemy = ObjectPoolManager::InstantiatePooled(parameters.SpawnTemplate.Get(), position, rotation);
    if (!enemy) return nullptr;
    // A pooled instance may still carry values from its last life, so these fields are set here
    // one by one.
    enemy->despawnWhenOffScreen = false;
    const bool playing = engine::Application::IsPlaying();
    if (playing)
        enemy->instanceVoicePitch = SoundEffectDefinition::GetRandomPitch(
            enemy->death ? enemy->death.Get() : AudioController::DefaultAudioSourceSettings(), 1.0f);
    // Negative means that no timed removal is pending.
    enemy->destroyTimer = -1.0f;
    enemy->splinePosition = engine::Vector3::Zero();
    enemy->splineRotation = engine::Quaternion::Identity();
    // Outside play mode the links and defaults are set up here as part of the spawn.
    if (!playing) enemy->Initialise();

    EnemySpawnParameters& record = enemy->SpawnParameters;
    // The order gives the precedence: defaults fill the record, then whatever the caller has set
    // replaces them.
    record.CopyFrom(enemy->defaultParameters);
    record.CopyNonNullFrom(parameters);

    // The draw replaces any hasHat value merged above. With a hatChance of 0.6 the probability is
    // 0.6 while the hero is in cover and 0.5 * 0.6 = 0.3 otherwise.
    if (const Enemy* requested = record.enemyTemplate.Get(); requested && requested->randomiseHat) {
        const Hero* hero = GetHero();
        const float factor = hero && hero->GamePlayState() == HeroGamePlayState::Cover ? 1.0f : 0.5f;
        const float chance = record.SpawnTemplate ? record.SpawnTemplate->hatChance : enemy->hatChance;
        record.hasHat = engine::Random::Value() <= factor * chance;
    }
    // Clears the aim left from the last life, so AimTrackingNodeAtSpawn starts from a neutral
    // bone.
    if (engine::Transform* bone = enemy->heroTrackingNode.Get()) bone->SetLocalRotation(engine::Quaternion::Identity());
    // ResetEnemy restores position and rotation too but runs only in play mode; the scale is
    // restored only here.
    if (engine::Rigidbody* body = enemy->Rigidbody.Get(); body && body->GetTransform() != enemy->GetTransform()) {
        engine::Transform* puppet = body->GetTransform();
        puppet->SetParent(enemy->rigidbodyParentNode.Get(), false);
        puppet->SetLocalPosition(engine::Vector3::Zero());
        puppet->SetLocalRotation(engine::Quaternion::Identity());
        puppet->SetLocalScale(engine::Vector3::One());
    }
    // Depends on the final hasHat, so it has to stay below the draw.
    enemy->attackInterval = record.hasHat ? enemy->hatAttackInterval : enemy->noHatAttackInterval;
    // Reads clips from the merged record and must run before the animator is told to play below.
    enemy->SwapClips();
    enemy->spawnedWithHat = record.hasHat;

    if (playing) {
        enemy->ResetEnemy();
        enemy->updateState = EnemyUpdateState::Initialised;
        enemy->stateTimer = 0.0f;
        // From Default, with the timer at 0, the first UpdateAnimationState moves straight on to
        // Spawn or Idle.
        enemy->animationState = EnemyAnimationState::Default;
        if (engine::Animator* animator = enemy->Animator.Get()) {
            if (record.spawnAnimation) animator->Play(EnemyAnimationHelper::Hash(EnemyAnimationState::Spawn), 0, 0.0f);
            // The shooting layer starts at the end of its static clip, so it rests in the final
            // pose.
            if (record.shootIdleAnimation) animator->Play(EnemyAnimationHelper::Hash(EnemyAnimationState::Static), 1, 1.0f);
        }
        // The enemy stands frozen until BeginInternal sets the real speed.
        enemy->AnimatorSpeed(0.0f);
        // One flag carries three separate reasons. BeginInternal and the end of the entrance lift
        // it as the first two expire, while a lasting invincible setting keeps it on.
        if (Health* own = enemy->health.Get())
            own->Invincible = record.invincibleUntilBegin || record.invincibleUntilEndOfSpawn || record.invincible;
        enemy->onSpawn.Raise();
        enemy->AimTrackingNodeAtSpawn();
        // The entrance's first frame, held while the animator stands at speed 0.
        if (record.spawnAnimation)
            if (engine::Animator* animator = enemy->Animator.Get()) animator->Update(0.0f);
    }

    // Forgets the hat of the previous life, which the pool may have given to another enemy by now.
    enemy->hatInstance.Reset();
    if (const EnemyHat* hat = enemy->hatTemplate.Get(); hat && record.hasHat && enemy->hatNode) {
        const engine::Transform* node = enemy->hatNode.Get();
        EnemyHat* worn = ObjectPoolManager::InstantiatePooled(hat, node->GetPosition(), node->GetRotation());
        if (worn) {
            enemy->hatInstance = worn;
            worn->enemy = enemy;
            // OwnHat later checks this field to tell whether the hat still belongs to this enemy.
            worn->spawnedBy = enemy;
            if (playing) {
                // The hat overlaps the wearer's hit zones, so collisions between them are ignored.
                // Outside play mode it is simply parented to the node.
                for (const auto& ref : enemy->shootables)
                    if (const Shootable* zone = ref.Get())
                        engine::Physics::IgnoreCollision(zone->Collider.Get(), worn->Collider.Get());
            } else {
                worn->GetTransform()->SetParent(enemy->hatNode.Get(), true);
            }
        }
    }
    if (engine::Renderer* renderer = enemy->flailRenderer.Get()) {
        // The block is read before it is changed, so properties set on the renderer by other code
        // survive the write back.
        renderer->GetPropertyBlock(enemy->propertyBlock);
        if (enemy->flail) {
            enemy->propertyBlock.SetFloat(ArmsFlailId(), 0.0f);
            enemy->propertyBlock.SetFloat(LegsFlailId(), 0.0f);
        }
        if (enemy->blinkyEyes)
            enemy->propertyBlock.SetFloat(EmissionStrengthId(), enemy->blinkTimer > 0.5f ? 1.0f : 0.0f);
        renderer->SetPropertyBlock(enemy->propertyBlock);
    }
    // Makes the first velocity in LateUpdate start from here; otherwise it would include the jump
    // from where the last life ended.
    enemy->lastPosition = enemy->PuppetTransform()->GetPosition();
    return enemy;
}

void Enemy::SwapClips() {
    engine::Animator* animator = Animator.Get();
    if (!animator) return;
    // An instance whose Awake has not made the controller gets it here.
    if (!overrideController)
        overrideController = engine::AnimatorOverrideController::Create(GetGameObject()->GetName(), animator->GetController());
    engine::AnimatorOverrideController* controller = overrideController.Get();
    // The animator goes back to the base controller while the clips are exchanged and receives the
    // override again when all of them are in place.
    animator->SetController(controller->GetBase());
    const EnemySpawnParameters& record = SpawnParameters;
    controller->SetClip("Default", record.defaultPosition.Get());
    controller->SetClip("Spawn", record.spawnAnimation.Get());
    controller->SetClip("Attack", record.attackAnimation.Get());
    controller->SetClip("Idle", record.idleLoopAnimation.Get());
    controller->SetClip("Death", record.deathAnimation.Get());
    controller->SetClip("Shoot", defaultParameters.shootAnimation.Get());
    controller->SetClip("Despawn", defaultParameters.despawnAniation.Get());
    animator->SetController(controller);
}

void Enemy::Begin() {
    // An enemy told to wait keeps the state BeginWhenOnScreen, and LateUpdate calls BeginInternal
    // in the first frame that finds it on screen.
    if (!SpawnParameters.delayBeginUntilOnScreen || IsOnScreen())
        BeginInternal();
    else
        updateState = EnemyUpdateState::BeginWhenOnScreen;
}

void Enemy::BeginInternal() {
    PlayVoiceSound(spawn.Get());
    updateState = EnemyUpdateState::Enabled;
    // invincibleUntilBegin ends here. Protection until the end of the entrance is lifted later,
    // when UpdateAnimationState leaves Spawn.
    if (Health* own = health.Get(); own && !SpawnParameters.invincibleUntilEndOfSpawn && !SpawnParameters.invincible)
        own->Invincible = false;
    AnimatorSpeed(AnimationSpeedScale());
    // Marks this frame as counted: if LateUpdate also runs in it, it steps with 0 elapsed, so the
    // entrance does not gain a whole frame.
    countedFrame = engine::Time::FrameCount();
    // No time passes, but the timer stands at 0, so this call leaves Default and picks the first
    // clip and spline. The two calls after it need that spline, and placement needs the position
    // computed from it.
    UpdateAnimationState(0.0f);
    UpdateSplineMovement();
    UpdatePuppetPosition();
    if (isCountedAsHenchman) StatHelper::IncrementStat(StatID::LevelHenchman);
    // Remembers that this enemy went into the henchman total, so that OnKilled adds a kill just
    // for enemies that were counted.
    henchmanCounted = isCountedAsHenchman;
    if (EnemyHat* hat = hatInstance.Get()) hat->OnBegin();
    onBegin.Raise();
}

// ---- the frame

void Enemy::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    engine::Transform* puppet = PuppetTransform();
    if (despawnWhenOffScreen) {
        if (!cam) {
            const HeroCamera* rig = HeroCamera::Instance();
            // The hero camera rig's camera is preferred, with the main camera as fallback; the
            // result is kept until it becomes empty.
            cam = rig && rig->cameraNode ? rig->cameraNode.Get() : engine::Camera::Main();
        }
        if (!CameraExtensions::WorldPointInViewport(cam.Get(), puppet->GetPosition(), {kViewportBuffer, kViewportBuffer}))
            DestroyMe();
    }
    // The timer counts down from 0 or more; crossing below 0 ends the life, and a negative value
    // leaves it idle.
    if (destroyTimer >= 0.0f) {
        destroyTimer -= dt;
        if (destroyTimer < 0.0f) {
            DestroyMe();
            return;
        }
    }
    // Eyes are dark while blinkTimer is at most 0.1, so restarting at 0 gives a blink of about 0.1
    // s. OnImpact sets -0.1, which makes the dark spell after a hit about 0.2 s.
    blinkTimer += dt;
    if (blinkTimer > nextBlink) {
        blinkTimer = 0.0f;
        nextBlink = engine::Random::Cosmetic().Range(0.3f, 3.0f);
    }
    const engine::Vector3 position = puppet->GetPosition();
    // Measured from the puppet's movement and not taken from the rigidbody, so it also works while
    // animation or a spline moves the enemy. The flail and the juggle kick use it.
    velocity = (position - lastPosition) * TimeController::inverseDeltaTime;
    lastPosition = position;

    // A waiting enemy skips states, tracking and placement until it is seen, then continues with
    // the rest of this same frame.
    if (updateState == EnemyUpdateState::BeginWhenOnScreen) {
        if (!IsOnScreen()) return;
        BeginInternal();
    }
    if (IsAlive()) {
        // The states advance here just for an enemy with an attack clip; one without it stays in
        // the state that BeginInternal gave it.
        if (updateState == EnemyUpdateState::Enabled && SpawnParameters.attackAnimation) {
            const int64_t frame = engine::Time::FrameCount();
            const float elapsed = countedFrame == frame ? 0.0f : dt;
            countedFrame = frame;
            const Hero* hero = GetHero();
            // A sneaking hero or a pause holds the attack countdown, while the current animation
            // state goes on running.
            if (!(hero && hero->Sneaking()) && !paused) attackTimer -= elapsed;
            UpdateAnimationState(elapsed);
            UpdateSplineMovement();
        }
        if (heroTrackingNode && updateState != EnemyUpdateState::Disabled) UpdateHeroTracking();
    }
    // Runs for the dead as well: a pinned corpse has the struck object as its parent and follows
    // it through this call.
    UpdatePuppetPosition();
    UpdateFlailValues();
}

void Enemy::UpdateFlailValues() {
    engine::Renderer* renderer = flailRenderer.Get();
    if (!renderer) return;
    renderer->GetPropertyBlock(propertyBlock);
    const bool alive = IsAlive();
    if (flail) {
        const float dt = engine::Time::DeltaTime();
        // Speeds from 0 to 5 map to 0 to 1, so a speed of 2.5 flails at half rate and anything
        // above 5 at full rate.
        const float s = engine::Mathf::Clamp01(engine::Mathf::InverseLerp(0.0f, 5.0f, velocity.Magnitude()));
        if (alive) {
            // The phase is accumulated, not computed from the time, so a change of speed alters
            // the rate without making the legs jump. At full speed 3 pi per second is 1.5 swings a
            // second.
            legsFlailTime += s * dt * std::numbers::pi_v<float> * 3.0f;
            propertyBlock.SetFloat(LegsFlailId(), std::sin(legsFlailTime) * kFlailAmplitude);
        } else {
            // A pinned body hardly moves, so it is given the full rate instead of one drawn from
            // its speed. 8 pi per second is 4 swings a second, and arms and legs share the phase.
            armsFlailTime += (pinned ? 1.0f : s) * dt * std::numbers::pi_v<float> * 8.0f;
            const float swing = std::sin(armsFlailTime) * kFlailAmplitude;
            propertyBlock.SetFloat(LegsFlailId(), swing);
            propertyBlock.SetFloat(ArmsFlailId(), swing);
        }
    }
    if (blinkyEyes) {
        // Death switches the eyes off for good; screenshot mode keeps living eyes lit between
        // blinks too.
        const bool lit = alive && (DebugTarloZorvik::ScreenshotMode() || blinkTimer > 0.1f);
        propertyBlock.SetFloat(EmissionStrengthId(), lit ? 1.0f : 0.0f);
    }
    renderer->SetPropertyBlock(propertyBlock);
}

void Enemy::UpdateAnimationState(float elapsed) {
    const float speed = AnimatorSpeed();
    // The timer counts clip time, so it runs at the animator's speed: 0.02 s at speed 0.5 takes
    // off 0.01.
    stateTimer -= elapsed * speed;
    // At most one state change happens per call; time overrun is passed on as lateness instead of
    // being dropped.
    if (stateTimer > 0.0f) return;
    const EnemySpawnParameters& record = SpawnParameters;
    const Hero* hero = GetHero();
    const bool mayAttack = record.attackAnimation && attackTimer <= 0.0f && !(hero && hero->Sneaking());
    // How long ago the state ran out, in game seconds: the next state,
    // and whatever the change sets off, counts from then. An attack that waited for its timer is as
    // late as that timer; the first state is as late as the call that began the enemy.
    const float most = static_cast<float>(engine::Scheduler::MaximumLateness());
    // Clip time past the end is converted back to game seconds: a timer of -0.04 at speed 2 is
    // 0.02 s late. The scheduler's maximum caps it.
    float late = std::clamp(speed > 0.0f ? -stateTimer / speed : 0.0f, 0.0f, most);
    if (animationState == EnemyAnimationState::Default) late = static_cast<float>(engine::Scheduler::Lateness());
    else if (animationState == EnemyAnimationState::Idle)
        late = std::min(late, std::max(0.0f, -attackTimer));
    const engine::Scheduler::LateScope scope(late, late);
    switch (animationState) {
        case EnemyAnimationState::Default:
            StateChange(record.spawnAnimation ? EnemyAnimationState::Spawn : EnemyAnimationState::Idle, late);
            break;
        case EnemyAnimationState::Spawn:
            // Such an enemy makes its entrance and leaves again without attacking, and its
            // invincibility is not lifted on the way.
            if (record.disableAfterSpawn) {
                StateChange(EnemyAnimationState::Despawn, late);
                break;
            }
            PlayVoiceSound(endSpawn.Get());
            // Ends the protection that lasted through the entrance, unless the enemy is invincible
            // throughout.
            if (Health* own = health.Get(); own && !record.invincible) own->Invincible = false;
            StateChange(mayAttack ? EnemyAnimationState::Attack : EnemyAnimationState::Idle, late);
            break;
        // Two attacks are separated by Idle even when the next is already due; Idle then checks
        // attackTimer again.
        case EnemyAnimationState::Attack: StateChange(EnemyAnimationState::Idle, late); break;
        case EnemyAnimationState::Idle:
            if (mayAttack) StateChange(EnemyAnimationState::Attack, late);
            break;
        // The leaving clip has run out, so the enemy goes back to the pool.
        case EnemyAnimationState::Despawn: DestroyMe(); break;
        default: break;
    }
}

void Enemy::StateChange(EnemyAnimationState next, float late) {
    const EnemySpawnParameters& record = SpawnParameters;
    const EnemyAnimationState leaving = animationState;
    // Together with the time of the change this is the start of the rotation blend in
    // UpdateSplineMovement, so the enemy does not snap round when its path changes.
    oldSplineRotation = splineRotation;
    splineChangeTime = engine::Time::GameTime();

    // The current clip and spline are the starting values; a state without a case of its own below
    // keeps them.
    engine::AnimationClip* clip = currentAnimation.Get();
    engine::Spline* spline = currentSpline.Get();
    switch (next) {
        case EnemyAnimationState::Spawn:
            clip = record.spawnAnimation.Get();
            spline = record.spawnSpline.Get();
            break;
        case EnemyAnimationState::Attack:
            spline = nullptr;
            ++attacks;
            // The counter includes the attack about to start. With a limit of 2 the third attempt
            // makes 3 > 2 and turns into Despawn; a limit of 0 leaves at the first attempt, and a
            // negative one sets no limit.
            if (record.attackLimit >= 0 && attacks > record.attackLimit) {
                clip = record.despawnAniation.Get();
                // Changing next here makes the animator and the stored state below follow the
                // substitution.
                next = EnemyAnimationState::Despawn;
            } else {
                clip = record.attackAnimation.Get();
                PlayVoiceSound(attackSound.Get());
            }
            break;
        case EnemyAnimationState::Idle:
            clip = record.idleLoopAnimation.Get();
            spline = nullptr;
            break;
        case EnemyAnimationState::Despawn:
            clip = record.despawnAniation.Get();
            spline = nullptr;
            break;
        default: break;
    }
    currentAnimation = clip;
    currentSpline = spline;

    engine::Animator* animator = Animator.Get();
    if (clip) {
        if (animator) {
            const float length = clip->GetLength();
            if (next == EnemyAnimationState::Spawn)
                animator->Play(EnemyAnimationHelper::Hash(next), 0, length > 0.0f ? late / length : 0.0f);
            else
                animator->CrossFadeInFixedTime(EnemyAnimationHelper::Hash(next), crossfadeTime, 0, late);
        }
        // The state ends one crossfade before its clip does, so the next clip can blend in over
        // the tail: 2 s with a crossfade of 0.25 lasts 1.75.
        stateTimer = stateLength = clip->GetLength() - crossfadeTime;
    } else {
        stateTimer = crossfadeTime;
    }

    const float scale = AnimationSpeedScale();
    const float splineTime = spline ? spline->Length() * inverseSplineSpeed : 0.0f;
    if (!spline) {
        AnimatorSpeed(scale);
    } else if (loopAnimationOnSplineSegements) {
        AnimatorSpeed(scale);
        // The clip plays once for each spline segment, so the state lasts the segment count times
        // the clip length: 4 segments of a 1.5 s clip take 6.
        stateTimer = stateLength = static_cast<float>(spline->SegmentCount()) * ClipLength(clip);
    } else if (clip && clip->IsLooping()) {
        AnimatorSpeed(scale);
        // A looping clip can fill any duration, so the path decides: length 12 at a spline speed
        // of 4 takes 3.
        stateTimer = stateLength = splineTime;
    } else {
        // A clip that plays once is slowed to last as long as the path: 2 of clip on a path of 4
        // runs at half speed. The cap at 1 keeps a short path from speeding it up.
        AnimatorSpeed(splineTime > 0.0f ? std::min(1.0f, stateLength / splineTime) * scale : scale);
    }

    // Uses the speed just set above, so the late seconds are converted to clip time at the new
    // state's rate.
    stateTimer -= late * AnimatorSpeed();
    if (leaving == EnemyAnimationState::Attack)
        attackTimer = stateTimer + engine::Random::Range(attackInterval.Min(), attackInterval.Max() - attackInterval.Min()) -
                      crossfadeTime;
    // Added as the entrance starts, so the delay runs during the entrance and not after it.
    if (next == EnemyAnimationState::Spawn) attackTimer += record.firstAttackDelay;
    animationState = next;
}

// ---- calls from outside

void Enemy::PrepareShot(int index) {
    // Without listeners there is nothing to prepare, so the hero's armour is not looked up.
    if (destroyed || onPrepareShot.Count() == 0) return;
    bool harmless = SpawnParameters.isHarmless;
    // A non-lethal enemy may shoot for real while the hero has armour to lose. Once it is gone, or
    // no hero or armour controller is found, its shots are harmless.
    if (!harmless && SpawnParameters.isNonLeathal) {
        const Hero* hero = GetHero();
        const HeroArmourController* armour = hero ? hero->ArmourController.Get() : nullptr;
        harmless = !(armour && armour->HasArmour());
    }
    onPrepareShot.Raise(index, harmless);
}

// The hat this spawn took goes back with it, worn or shot loose; one the pool took back (or gave to
// another enemy) is left alone.
void Enemy::ReturnHat() {
    if (EnemyHat* hat = OwnHat()) hat->DestroyMe();
    hatInstance.Reset();
}

void Enemy::DestroyMe() {
    // Several paths can end the same life, such as the timer, the despawn state and leaving the
    // screen. The flag makes later calls do nothing until ResetEnemy clears it.
    if (destroyed) return;
    despawnWhenOffScreen = false;
    destroyed = true;
    destroyTimer = -1.0f;
    // The hat is returned before listeners run and before the enemy itself goes to the pool.
    ReturnHat();
    onDestroyed.Raise();
    if (engine::Animator* animator = Animator.Get()) {
        animator->Play(EnemyAnimationHelper::Hash(EnemyAnimationState::Default), 0, 0.0f);
        // Moves the animator through the whole default clip in one step and then stops it, so the
        // enemy lies in the pool in its default pose and not in the pose it died in.
        animator->Update(ClipLength(defaultParameters.defaultPosition.Get()));
        animator->speed = 0.0f;
    }
    // Comes last, because from here on the instance may be handed out again.
    ObjectPoolManager::DestroyPooled(GetGameObject());
}

void Enemy::PlayShootAnimation() {
    // Played on layer 1, so it runs beside the state clip on layer 0 and does not disturb
    // stateTimer.
    if (!SpawnParameters.shootAnimation) return;
    if (engine::Animator* animator = Animator.Get())
        animator->Play(EnemyAnimationHelper::Hash(EnemyAnimationState::Shoot), 1, 0.0f);
}

void Enemy::PlayVoiceSound(SoundEffectDefinition* definition) {
    // ShouldPlay is asked last, once it is known that there is a sound and that the enemy is on
    // screen.
    if (!definition || !IsOnScreen() || !SoundEffectDefinition::ShouldPlay(definition)) return;
    engine::AudioSource* source = voiceAudioSource.Get();
    if (!source) return;
    // An enemy has one voice: a new sound cuts off the one still playing.
    source->Stop();
    SoundEffectDefinition::SetAudioSourceSettings(definition, source, true);
    // Written after the definition's settings, so that the pitch drawn at spawn is the one heard.
    source->pitch = instanceVoicePitch;
    source->Play();
}

void Enemy::PlayFoleySound(SoundEffectDefinition* definition) {
    // Goes through the sound manager instead of the voice source, so it does not interrupt the
    // voice.
    if (!definition || !IsOnScreen()) return;
    SoundEffectManager::Play(definition, PuppetTransform()->GetGameObject(), 0.0f, 0);
}

bool Enemy::IsOnScreen() const {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the enemy counts as off screen: it makes no sound, and one waiting to
    // begin goes on waiting.
    if (!camera) return false;
    return CameraExtensions::WorldPointInViewport(camera, GetTransform()->GetPosition(), {kViewportBuffer, kViewportBuffer});
}

bool Enemy::IsAlive() const {
    // An enemy without a health component counts as dead.
    const Health* own = health.Get();
    return own && own->IsAlive();
}

Hero* Enemy::GetHero() {
    if (!heroCache) heroCache = Hero::GetHero();
    return heroCache.Get();
}

// Animations speed up or slow down with the gravity scale, so they keep step with bodies that fall
// faster or slower.
float Enemy::AnimationSpeedScale() const { return animationSpeedScale * PhysicsManager::GravityScale(); }

// ---- placement, spawn path and hero tracking

void Enemy::UpdatePuppetPosition() {
    // Placement is recomputed from the parent on each call, so the enemy rides along with a moving
    // parent. Without one, as after a detaching death, the root stays where it is. The spline's
    // displacement is added in world axes, while its rotation is applied last, inside the parent
    // and offset rotations.
    const engine::Transform* parent = SpawnParameters.parentTransform.Get();
    if (!parent) return;
    // Handed-out instances are root objects, so the world pose is what placement writes.
    GetTransform()->SetPositionAndRotation(
        parent->TransformPoint(SpawnParameters.parentOffsetPosition) + splinePosition,
        parent->GetRotation() * Rotation(SpawnParameters.parentOffsetRotation) * splineRotation);
}

void Enemy::UpdateSplineMovement() {
    // Without a spline the targets stay at zero: the displacement is dropped at once, while the
    // rotation blends back.
    engine::Vector3 targetPosition = engine::Vector3::Zero();
    engine::Quaternion targetRotation = engine::Quaternion::Identity();
    if (const engine::Spline* spline = currentSpline.Get()) {
        // The timer runs down from stateLength to 0, so p rises from 0 to 1: a length of 4 with 3
        // left gives 0.25.
        float p = engine::Mathf::InverseLerp(stateLength, 0.0f, stateTimer);
        if (loopAnimationOnSplineSegements) {
            const int count = spline->SegmentCount();
            if (count > 0) {
                // With 4 segments p = 0.6 gives 2.4, which is segment 2 at 0.4 of its length. The
                // minimum matters at p = 1, where the floor would give segment 4, one past the
                // last.
                const int segment = std::min(static_cast<int>(std::floor(p * static_cast<float>(count))), count - 1);
                p = spline->GetSegmentParameter(segment, p * static_cast<float>(count) - static_cast<float>(segment));
            }
        }
        const engine::Transform* splineTransform = spline->GetTransform();
        // The path is used as a displacement from the spline object's origin, so the same spline
        // serves enemies placed elsewhere.
        targetPosition = spline->GetPosition(p) - splineTransform->GetPosition();
        if (faceSplineDirection) {
            if (spline->rotationMode != engine::SplineRotationMode::None) {
                // Enemies face along their negative forward axis, so the spline's orientation is
                // turned half round.
                targetRotation = spline->GetOrientation(p) * engine::Quaternion::AngleAxis(180.0f, engine::Vector3::Up());
            } else {
                // A spline without rotations of its own gives just the heading, taken in the
                // spline's space and levelled. A vertical tangent leaves nothing to aim along, and
                // the target stays at identity.
                const engine::Vector3 tangent = Flat(splineTransform->InverseTransformDirection(spline->GetTangent(p)));
                if (tangent.SqrMagnitude() > 1e-10f)
                    targetRotation = engine::Quaternion::FromToRotation(-engine::Vector3::Forward(), tangent);
            }
        }
    }
    splinePosition = targetPosition;
    // The weight of the old rotation falls from 1 to 0: with a blend time of 0.5 s it is 0.8 after
    // 0.1 s. A blend time of 0 turns at once.
    const float t = splineRotationBlendTime > 0.0f
                        ? engine::Mathf::Clamp01((splineRotationBlendTime -
                                                  static_cast<float>(engine::Time::GameTime() - splineChangeTime)) /
                                                 splineRotationBlendTime)
                        : 0.0f;
    splineRotation = engine::Quaternion::Slerp(targetRotation, oldSplineRotation, t);
}

void Enemy::AimTrackingNodeAtSpawn() {
    engine::Transform* bone = heroTrackingNode.Get();
    const Hero* hero = GetHero();
    // Turns the bone in one step, since nothing has been seen of the enemy's aim yet;
    // UpdateHeroTracking limits the turn per frame later on.
    if (!bone || !hero || !engine::Application::IsPlaying()) return;
    const engine::Vector3 h = hero->GetTransform()->GetPosition();
    const engine::Vector3 b = bone->GetPosition();
    engine::Quaternion rotation;
    switch (SpawnParameters.heroTracking) {
        case EnemyTrackHeroType::TrackFlatLocalSpace: {
            // The height is removed in the bone's own space, so on a tilted enemy the turn stays
            // in its tilted plane and not in the world's.
            const engine::Vector3 d = bone->TransformDirection(Flat(bone->InverseTransformDirection(h - b)));
            if (FaceAway(d, bone->Up(), rotation)) bone->SetRotation(rotation);
            break;
        }
        case EnemyTrackHeroType::Track:
        // Face and FaceFlat are aimed here at spawn and then hold, because UpdateHeroTracking has
        // no case for them.
        case EnemyTrackHeroType::Face:
            if (FaceAway(h - b, bone->Up(), rotation)) bone->SetRotation(rotation);
            break;
        case EnemyTrackHeroType::TrackFlat:
        case EnemyTrackHeroType::FaceFlat:
            if (FaceAway(Flat(h - b), bone->Up(), rotation)) bone->SetRotation(rotation);
            break;
        case EnemyTrackHeroType::Default: {
            const engine::Camera* camera = engine::Camera::Main();
            engine::Vector3 d = (h - b).Normalized();
            // Adding two unit directions aims between the hero and the camera, so the enemy is
            // partly turned to the player's view.
            if (camera) d = d + (camera->GetTransform()->GetPosition() - GetTransform()->GetPosition()).Normalized();
            if (FaceAway(Flat(d), GetTransform()->Up(), rotation)) bone->SetRotation(rotation);
            break;
        }
        case EnemyTrackHeroType::None: break;
    }
}

void Enemy::UpdateHeroTracking() {
    engine::Transform* bone = heroTrackingNode.Get();
    const Hero* hero = GetHero();
    if (!bone || !hero) return;
    // The largest turn for this frame: a trackingSpeed of 90 and a frame of 0.02 s allow 1.8.
    const float maxTurn = trackingSpeed * engine::Time::DeltaTime();
    const engine::Transform* boneParent = bone->GetParent();
    engine::Quaternion target;
    switch (SpawnParameters.heroTracking) {
        case EnemyTrackHeroType::TrackFlatLocalSpace: {
            engine::Vector3 d = hero->GetTransform()->GetPosition() - bone->GetPosition();
            // The direction is brought into the parent's space, where the bone's local rotation is
            // defined, and levelled there.
            if (boneParent) d = boneParent->InverseTransformDirection(d);
            if (FaceAway(Flat(d), engine::Vector3::Up(), target))
                bone->SetLocalRotation(engine::Quaternion::RotateTowards(bone->GetLocalRotation(), target, maxTurn));
            break;
        }
        case EnemyTrackHeroType::Track:
        case EnemyTrackHeroType::TrackFlat: {
            engine::Vector3 d = hero->EnemyAimPosition() - bone->GetPosition();
            if (SpawnParameters.heroTracking == EnemyTrackHeroType::TrackFlat) d = Flat(d);
            // The parent's up axis keeps the bone upright relative to the body it sits on, even
            // when that body leans.
            const engine::Vector3 up = boneParent ? boneParent->Up() : engine::Vector3::Up();
            if (FaceAway(d, up, target))
                bone->SetRotation(engine::Quaternion::RotateTowards(bone->GetRotation(), target, maxTurn));
            break;
        }
        default: break;
    }
}

// ---- hits and death

void Enemy::OnImpact(const ImpactResult& impactResult) {
    blinkTimer = -0.1f;
    // Stored before anything else reads it: FixedUpdate and OnRigidbodyCollision choose the body's
    // further motion from this record and its time.
    lastImpact = impactResult;
    ++impactCount;
    const ImpactInfo& info = impactResult.impactInfo;
    engine::Rigidbody* body = Rigidbody.Get();
    // A living enemy's body is kinematic and takes no push; OnKilled frees it when physicsOnDeath
    // is set.
    if (body && !body->IsKinematic()) {
        const engine::Vector3 force = info.direction * impactResult.force;
        if (info.type == ImpactType::Flame && juggleable && impactResult.wasKilled) {
            // The burning run: upright, heading off in a random horizontal direction in hops.
            body->SetAngularDrag(10.0f);
            engine::Vector3 run = Flat(engine::Random::OnUnitSphere());
            // A random direction that is almost vertical flattens to nearly nothing, so a fixed
            // one replaces it before normalising.
            if (run.SqrMagnitude() < 1e-8f) run = engine::Vector3::Right();
            fireRunDirection = run.Normalized() * fireRunSpeed;
            // Looking along the reversed run direction makes the model face the way it runs, and
            // FixedUpdate holds this rotation for the first 0.75 s.
            killedRotation = engine::Quaternion::LookRotation(-fireRunDirection.Normalized(), engine::Vector3::Up());
            body->GetTransform()->SetRotation(killedRotation);
            // Subtracting the present velocity makes the result exactly the run plus the hop,
            // whatever the body was doing before.
            body->AddForce(fireRunDirection + engine::Vector3{0.0f, fireBounceVelocity, 0.0f} - body->GetVelocity(),
                           engine::ForceMode::VelocityChange);
        } else if (IsJuggleImpact(impactResult)) {
            // Tilted up a little, doubled, plus the body's own motion scaled by the inverse frame time.
            engine::Vector3 kick = engine::Vector3::RotateTowards(force, engine::Vector3::Up() * force.Magnitude(),
                                                                  0.1309f, 0.0f) *
                                       2.0f +
                                   velocity * TimeController::inverseDeltaTime * 3.0f;
            // impactCount has already been raised, so the first hit tilts one way, the second the
            // other. The tilt starts from killedRotation each time and does not build up over a
            // long juggle.
            const float side = impactCount % 2 == 1 ? 1.0f : -1.0f;
            const float angle = side * static_cast<float>(engine::Random::Range(10, 20));
            body->MoveRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::Forward()) * killedRotation);
            // A shot from above must not drive the body down.
            kick.y = std::max(0.0f, kick.y);
            const engine::Vector3 fall = body->GetVelocity();
            // Falling speed is made up for, so hits on the way down still lift: a kick of 3 with a
            // fall of -4 becomes 7.
            if (fall.y < 0.0f) kick.y -= fall.y;
            const int32_t round = info.weaponProjectileInfo.roundIndex;
            // Hits that carry the same round index as the one before, like several pellets of a
            // single shot, raise the juggle count once.
            if (round != lastRoundIndex) {
                lastRoundIndex = round;
                ++juggleCount;
            }
            body->AddForceAtPosition(kick, info.point, engine::ForceMode::Impulse);
        } else {
            // Whatever is neither a killing flame on a juggleable enemy nor a juggle hit, an
            // explosion for instance, gets the plain push.
            body->AddForceAtPosition(force, info.point, engine::ForceMode::Impulse);
        }
    }
    if (const Health* own = health.Get()) {
        if (own->IsAlive()) {
            if (impactResult.damage > 0.0f) PlayVoiceSound(hurtAlive.Get());
        } else if (own->DiedThisFrame()) {
            const ImpactType weaponType = info.weaponProjectileInfo.impactType;
            // Judged by the weapon's impact type, not the type of this impact. Without an
            // explosion sound the ordinary death sound is used.
            const bool blast = weaponType == ImpactType::Explosion || weaponType == ImpactType::Flame;
            PlayVoiceSound(deathExplosion && blast ? deathExplosion.Get() : death.Get());
        } else if (info.type != ImpactType::Flame) {
            PlayVoiceSound(hurtDead.Get());
        }
    }
    // Raised last, so listeners see the updated impact and juggle counts.
    onImpact.Raise(impactResult);
}

void Enemy::OnKilled() {
    destroyTimer = -1.0f;
    if (SoundEffect* idle = idleAliveSoundEffect.Get()) idle->Stop();
    // The fallback lifetime; the length of a death clip or of the blink replaces it below.
    destroyTimer = defaultDestroyTimer;
    engine::Animator* animator = Animator.Get();
    engine::Rigidbody* body = Rigidbody.Get();
    if (engine::AnimationClip* clip = SpawnParameters.deathAnimation.Get()) {
        // The corpse stays for as long as the clip really takes: 3 s at speed 1.5 is 2 s. A
        // stopped animator counts as speed 1, which avoids dividing by zero.
        const float speed = animator && animator->speed > 0.0f ? animator->speed : 1.0f;
        destroyTimer = clip->GetLength() / speed;
        if (animator)
            animator->CrossFadeInFixedTime(EnemyAnimationHelper::Hash(EnemyAnimationState::Death), crossfadeTime, 0, 0.0f);
    } else {
        // An animator left on would go on writing the pose that physics is now meant to move.
        if (animator) animator->SetEnabled(false);
        if (physicsOnDeath && body) {
            // The body is hung directly under the root with its world pose kept, away from
            // animated nodes in between; ResetEnemy puts it back.
            if (body->GetTransform() != GetTransform()) body->GetTransform()->SetParent(GetTransform(), true);
            body->SetIsKinematic(false);
            body->SetInterpolation(true);
        }
        if (Blinker* blinker = blinkout.Get(); blinker && rendererExtra) {
            // The removal is timed to the end of the blink, so the enemy vanishes as the effect
            // finishes.
            destroyTimer = blinker->Length();
            Blinker::Blink(blinker, rendererExtra.Get());
        }
    }
    // Without a parent UpdatePuppetPosition stops writing the pose, and the corpse no longer
    // travels with what it stood on.
    if (SpawnParameters.detachOnDeath) SpawnParameters.parentTransform.Reset();
    // Only a henchman counted when it began counts as down: one hit while it waits to begin, or
    // killed again, would make more down than there were.
    if (henchmanCounted) StatHelper::IncrementStat(StatID::LevelHenchmanKills);
    henchmanCounted = false;
    // The reference for the tilt of juggle hits.
    killedRotation = PuppetTransform()->GetRotation();
    if (EnemyHat* hat = OwnHat()) hat->BlinkMe();
    onKilled.Raise();
}

void Enemy::FixedUpdate() {
    engine::Rigidbody* body = Rigidbody.Get();
    // Applies to a body in the physics simulation only; a living or pinned enemy is kinematic and
    // leaves here.
    if (!body || body->IsKinematic()) return;
    const double since = engine::Time::GameTime() - static_cast<double>(lastImpact.impactInfo.impactTime);
    // Pulls the velocity toward the world's scrolling movement, harder the more they differ:
    // movement 5, velocity 2 and resistance 0.5 give 1.5 along that axis.
    const engine::Vector3 drift = (GlobalSettings::GlobalMovement - body->GetVelocity()) * GlobalSettings::AirResistance;
    if (IsJuggleImpact(lastImpact)) {
        // Hung briefly where it was hit, then drifting with the scrolling world.
        const bool hanging = since < 0.15;
        // High drag for the first 0.15 s all but stops the body, which gives the next shot time to
        // hit; after that it moves freely again.
        body->SetDrag(hanging ? 10.0f : 0.1f);
        body->SetAngularDrag(hanging ? 10.0f : 0.1f);
        if (!hanging) body->AddForce(drift, engine::ForceMode::Acceleration);
    } else if (IsFireImpact(lastImpact)) {
        // The burning runner is held upright for 0.75 s, then its angular drag drops to 0 and it
        // may tumble.
        if (since < 0.75)
            body->MoveRotation(killedRotation);
        else
            body->SetAngularDrag(0.0f);
        body->AddForce(engine::Physics::GetGravity() + drift, engine::ForceMode::Acceleration);
    }
}

void Enemy::OnRigidbodyCollision(const engine::Collision& collision) {
    if (collision.contacts.empty()) return;
    // The first contact stands for the whole collision.
    const engine::ContactPoint& contact = collision.contacts.front();
    const engine::Vector3 n = contact.normal;
    // The normal has to point somewhat upward, so walls do not count as ground. The flag stays set
    // until ResetEnemy.
    if (!IsAlive() && engine::Vector3::Dot(n, engine::Vector3::Up()) > 0.2f) touchedGround = true;
    const ImpactInfo& info = lastImpact.impactInfo;
    const double since = engine::Time::GameTime() - static_cast<double>(info.impactTime);
    engine::Rigidbody* body = Rigidbody.Get();
    // The surface must face against the shot: flying along +x, a wall with normal (-1, 0, 0) gives
    // -1 and pins, while a floor with normal (0, 1, 0) gives 0 and does not.
    if (IsPinImpact(lastImpact) && since < 0.5 && engine::Vector3::Dot(n, info.direction) < -0.1f && collision.collider) {
        if (body) body->SetIsKinematic(true);
        const engine::Transform* struck = collision.collider->GetTransform();
        // The enemy's pose is expressed in the space of the struck object, which becomes its
        // parent. UpdatePuppetPosition then keeps it stuck there even if that object moves.
        const engine::Matrix4x4 offset = struck->WorldToLocalMatrix() * GetTransform()->LocalToWorldMatrix();
        SpawnParameters.parentTransform = collision.collider->GetTransform();
        SpawnParameters.parentOffsetPosition = Matrix4x4Utility::GetPosition(offset);
        SpawnParameters.parentOffsetRotation = Matrix4x4Utility::GetRotation(offset);
        // Makes UpdateFlailValues thrash the limbs at full rate although the body is still.
        pinned = true;
        if (!shootables.empty())
            if (const Shootable* zone = shootables.front().Get())
                if (const ShootableImpactEffects* effects = zone->impactEffects.Get())
                    EffectManager::SpawnEffect(effects->genericImpact.Get(), contact.point, engine::Quaternion::Identity(),
                                               nullptr);
    } else if (IsFireImpact(lastImpact) && since < 0.75 && engine::Vector3::Dot(n, engine::Vector3::Up()) > 0.3f && body) {
        // On landing, the runner is set upright and given the same run and hop velocity again.
        // That produces a string of hops, which ends 0.75 s after the last flame impact.
        engine::Transform* puppet = body->GetTransform();
        puppet->SetRotation(engine::Quaternion::LookRotation(puppet->Forward(), engine::Vector3::Up()));
        body->AddForce(fireRunDirection + engine::Vector3{0.0f, fireBounceVelocity, 0.0f} - body->GetVelocity(),
                       engine::ForceMode::VelocityChange);
    }
}

bool Enemy::IsJuggleImpact(const ImpactResult& impactResult) const {
    // Flame is left out because it has motion of its own, and types not listed get a plain push.
    // Pin is included, so a pinning shot first kicks the body and then sticks it to what it hits.
    switch (impactResult.impactInfo.type) {
        case ImpactType::Bullet:
        case ImpactType::Plasma:
        case ImpactType::Lightning:
        case ImpactType::Pin: return juggleable;
        default: return false;
    }
}

bool Enemy::IsPinImpact(const ImpactResult& impactResult) const {
    return juggleable && impactResult.impactInfo.type == ImpactType::Pin;
}

bool Enemy::IsFireImpact(const ImpactResult& impactResult) const {
    return juggleable && impactResult.impactInfo.type == ImpactType::Flame;
}

void Enemy::OnDisable() {
    // The object may be reused from the pool; without this, FixedUpdate and the collision handler
    // could act on an impact from the previous life.
    impactCount = 0;
    lastImpact = ImpactResult(ImpactInfo{});
}

// ---- helpers

EnemyHat* Enemy::OwnHat() const {
    // The hat's own record decides, since a pooled hat may have gone to another enemy while the
    // link here still points at it.
    EnemyHat* hat = hatInstance.Get();
    return hat && hat->spawnedBy.Get() == this ? hat : nullptr;
}

engine::Transform* Enemy::PuppetTransform() const {
    // The part that physics moves, which may be a child of the root; without a rigidbody the root
    // stands in for it.
    const engine::Rigidbody* body = Rigidbody.Get();
    return body ? body->GetTransform() : GetTransform();
}

float Enemy::AnimatorSpeed() const {
    const engine::Animator* animator = Animator.Get();
    // Without an animator the speed reads as 1, so the state timer runs in plain seconds and
    // lateness can still be divided by it.
    return animator ? animator->speed : 1.0f;
}

void Enemy::AnimatorSpeed(float value) {
    if (engine::Animator* animator = Animator.Get()) animator->speed = value;
}

// A missing clip has length 0, so callers can multiply by it or step an animator by it without a
// check.
float Enemy::ClipLength(const engine::AnimationClip* clip) const { return clip ? clip->GetLength() : 0.0f; }

}  // namespace zorvik
