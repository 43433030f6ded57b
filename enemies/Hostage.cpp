/*
 * Takes a hostage from the pool, poses and voices it, and carries it to one of two ends, rescue or
 * death. Both ends schedule DestroyMe, which returns the object to the pool, so all state that a
 * life changes has to be set again by Spawn, ResetHostage or OnDisable. While alive, the hostage
 * follows its parent transform and its body is kinematic; OnKilled hands the body to physics, and
 * from then on OnImpact and FixedUpdate move it. The destroyed flag and CancelInvoke keep the
 * delayed calls of one life out of the next.
 */
#include "enemies/Hostage.h"

#include <algorithm>
#include <cmath>

#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "enemies/HostagePickups.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/Health.h"
#include "combat/Shootable.h"
#include "core/runtime/GlobalSettings.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/StatHelper.h"
#include "core/save/StatID.h"
#include "enemies/HostageAnimationHelper.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "missions/ComboCounter.h"
#include "missions/Objective.h"
#include "screens/Callout.h"

namespace zorvik {

engine::Ref<Hero> Hostage::heroCache;

namespace {
const engine::ClassRegistration<Hostage> registration{"Hostage", [](auto& c) {
    // DestroyMe and FlyVoice are also called by name through Invoke, so these strings must match
    // the ones used there.
    c.Method("DestroyMe", &Hostage::DestroyMe)
        .Method("FlyVoice", &Hostage::FlyVoice)
        .Method("OnEndOfLevelAutoPool", &Hostage::OnEndOfLevelAutoPool)
        .Field("hostagePickups", &Hostage::hostagePickups)
        .Field("hurtAlive", &Hostage::hurtAlive)
        .Field("hurtDead", &Hostage::hurtDead)
        .Field("death", &Hostage::death)
        .Field("rescuedVO", &Hostage::rescuedVO)
        .Field("flyAwayVO", &Hostage::flyAwayVO)
        .Field("spawnVO", &Hostage::spawnVO)
        .Field("rocketLaunch", &Hostage::rocketLaunch)
        .Field("defaultParameters.faceHero", &Hostage::defaultParameters, &HostageSpawnParameters::faceHero);
}};
// The hero cache is shared by all hostages, so it is cleared with the other statics and not by any
// one hostage.
const engine::Statics::Registration reset{"Hostage", [] { Hostage::heroCache.Reset(); }};

constexpr const char* kFloorY = "_FloorY";
constexpr float kNoFloor = -1000.0f;
constexpr float kDeadSeconds = 2.0f;
constexpr float kFlyVoiceSeconds = 1.5f;
// About 7.5 degrees.
constexpr float kJuggleLiftRadians = 0.1309f;
constexpr float kDriftSettleSeconds = 0.15f;

float ClipLength(const engine::AnimationClip* clip) { return clip ? clip->GetLength() : 0.0f; }

// The force turned toward straight up by at most maxRadians, its length kept.
engine::Vector3 TurnTowardUp(const engine::Vector3& force, float maxRadians) {
    const float length = force.Magnitude();
    if (length <= 0.0f) return force;
    const engine::Vector3 from = force / length;
    // Rounding can push the dot product of two unit vectors just past 1, where acos has no result;
    // the clamp prevents that.
    const float angle = std::acos(std::clamp(engine::Vector3::Dot(from, engine::Vector3::Up()), -1.0f, 1.0f));
    // Already within reach of vertical, so it goes straight up and is not turned past it.
    if (angle <= maxRadians) return engine::Vector3::Up() * length;
    engine::Vector3 axis = engine::Vector3::Cross(from, engine::Vector3::Up());
    // A force pointing straight down has no unique axis to turn about and is returned unchanged.
    if (axis.SqrMagnitude() <= 0.0f) return force;
    // AngleAxis takes degrees, hence the factor. A level force of 10 turned by 7.5 degrees keeps
    // about 9.9 of its push forward and gains about 1.3 upward.
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(maxRadians * 57.29578f, axis.Normalized());
    return (turn * from) * length;
}
}  // namespace

Hero* Hostage::HeroCache() {
    // Looked up again whenever the cached hero is gone, so the result can still be null and
    // callers test it.
    if (!heroCache) heroCache = Hero::GetHero();
    return heroCache.Get();
}

bool Hostage::IsAlive() const {
    const Health* own = health.Get();
    // A hostage without a health component counts as dead.
    return own && own->CurrentHealth() > 0.0f;
}

void Hostage::Initialise() {
    destroyed = false;
    // Remembers the body's resting parent, to which AttachBodyToParent returns it. This has to be
    // read before OnKilled can move the body elsewhere.
    if (engine::Rigidbody* rigid = body.Get()) rigidbodyParent = rigid->GetTransform()->GetParent();
    engine::GameObject* object = GetGameObject();
    if (!health) {
        engine::Log::Warning(object->GetName() + "GetComponent<Health>()", object);
        health = GetComponent<Health>();
    }
    if (shootables.empty()) {
        engine::Log::Warning(object->GetName() + "GetComponentsInChildren<Shootable>()", object);
        for (Shootable* shootable : object->GetComponentsInChildren<Shootable>(true)) shootables.emplace_back(shootable);
    }
}

void Hostage::Awake() {
    overrideController.Reset();  // a copy's own is made at its first spawn
    // Fills in health and shootables if the scene left them empty, so it must run before the
    // handlers are added to them below.
    Initialise();
    // A preview object removes itself in play and leaves before it adds any handler.
    if (isPreview && engine::Application::IsPlaying()) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    if (Health* own = health.Get()) own->onDeath.Add(this, &Hostage::OnKilled);
    for (const auto& shootable : shootables)
        if (Shootable* own = shootable.Get()) own->onImpact.Add(this, &Hostage::OnImpact);
    if (!hero) hero = engine::GameObject::FindObjectOfType<Hero>();
    if (engine::Animator* own = animator.Get()) {
        // If the animator already has an override controller, its base is kept instead, so that
        // Spawn builds its own override directly on the base and not on another override.
        baseController = own->GetController();
        if (auto* overridden = dynamic_cast<engine::AnimatorOverrideController*>(own->GetController()))
            baseController = overridden->GetBase();
    }
    ResetHostage();
    groundValue.SetFloat(kFloorY, kNoFloor);
    for (engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        renderers.emplace_back(renderer);
        renderer->SetPropertyBlock(groundValue);
    }
    if (engine::Rigidbody* rigid = body.Get()) {
        engine::GameObject* bodyObject = rigid->GetGameObject();
        // The voice source sits on the body's object, so the sound stays with the ragdoll when it
        // flies away from the hostage's root.
        engine::AudioSource* voice = bodyObject->AddComponent<engine::AudioSource>();
        SoundEffectDefinition::SetAudioSourceSettings(death.Get(), voice, false);
        voiceAudioSource = voice;
        foleyAudioObject = bodyObject;
    }
}

void Hostage::OnDestroy() {
    if (engine::AnimatorOverrideController* own = overrideController.Get()) engine::Object::Destroy(own);
    if (Health* own = health.Get()) own->onDeath.Remove(this, &Hostage::OnKilled);
    for (const auto& shootable : shootables)
        if (Shootable* own = shootable.Get()) own->onImpact.Remove(this, &Hostage::OnImpact);
}

Hostage* Hostage::Spawn(const HostageSpawnParameters* request) {
    if (!request || !request->hostageTemplate) return nullptr;
    // Without a parent the offsets are used as world position and rotation; with one they are
    // relative to it. An offset of (0, 0, 2) under an unrotated, unscaled parent at (5, 0, 0)
    // gives (5, 0, 2).
    engine::Vector3 position = request->parentOffsetPosition;
    engine::Quaternion rotation = request->parentOffsetRotation;
    if (const engine::Transform* parent = request->parentTransform.Get()) {
        position = parent->TransformPoint(request->parentOffsetPosition);
        rotation = parent->GetRotation() * request->parentOffsetRotation;
    }
    Hostage* hostage = ObjectPoolManager::InstantiatePooled(request->hostageTemplate.Get(), position, rotation);
    if (!hostage) return nullptr;
    // Lets the first voice line of this life pick a new pitch.
    hostage->voiceSet = false;
    // Without this, DestroyMe would return at once for a hostage that has been pooled before.
    hostage->destroyed = false;
    hostage->SetFloorY(position.y);
    hostage->isRescued = false;
    // Defaults first, then whatever the request sets on top. The clips below, Update and Rescue
    // read the merged result, so both copies must be done before them.
    hostage->spawnParameters.CopyFrom(hostage->defaultParameters);
    hostage->spawnParameters.CopyNonNullFrom(*request);

    if (!request->faceHero) {
        if (engine::Transform* node = hostage->heroTrackingNode.Get()) node->SetLocalRotation(engine::Quaternion::Identity());
    } else if (engine::Transform* node = hostage->heroTrackingNode.Get()) {
        if (const Hero* player = HeroCache()) {
            engine::Vector3 toHero = player->GetTransform()->GetPosition() - hostage->GetTransform()->GetPosition();
            // Only the heading counts, so a hero higher or lower does not tilt the node. If the
            // hero is exactly above or below, no direction is left and the rotation stays as it
            // was.
            toHero.y = 0.0f;
            if (toHero.SqrMagnitude() > 0.0f)
                node->SetLocalRotation(
                    engine::Quaternion::LookRotation(toHero.Normalized() * -1.0f, hostage->GetTransform()->Up()));
        }
    } else {
        engine::Log::Error("heroTrackingNode == null ", hostage->GetGameObject());
    }

    hostage->AttachBodyToParent();
    if (engine::Animator* own = hostage->animator.Get()) {
        // The controller is made once per hostage and reused at each spawn; only its three clips
        // change. They are set before Play so that the spawn state starts with this request's
        // animation.
        if (!hostage->overrideController)
            hostage->overrideController = engine::AnimatorOverrideController::Create(hostage->GetGameObject()->GetName(),
                                                                                     hostage->baseController.Get());
        engine::AnimatorOverrideController* controller = hostage->overrideController.Get();
        controller->SetClip("Spawn", hostage->spawnParameters.spawnAnimation.Get());
        controller->SetClip("Idle", hostage->spawnParameters.idleLoopAnimation.Get());
        controller->SetClip("Rescued", hostage->spawnParameters.rescuedAniamtion.Get());
        own->SetController(controller);
        own->Play(HostageAnimationHelper::Hash(HostageAnimationState::Spawn),
                  HostageAnimationHelper::Int(HostageAnimationLayer::BaseLayer), 0.0f);
    }
    hostage->hero = HeroCache();
    hostage->ResetHostage();
    hostage->PlayVoiceSound(hostage->spawnVO.Get());
    StatHelper::IncrementStat(StatID::LevelHostages);
    // Raised last, so listeners find the hostage posed, healed and counted.
    hostage->onSpawn.Raise();
    return hostage;
}

void Hostage::ResetHostage() {
    if (Health* own = health.Get()) own->ResetHealth();
    if (engine::Renderer* normal = hostageRenderer.Get()) normal->SetEnabled(true);
    if (engine::Renderer* rescued = rescuedRenderer.Get()) rescued->SetEnabled(false);
    if (engine::Rigidbody* rigid = body.Get()) {
        // Physics lets go of the body before it is put back under its resting parent, undoing what
        // OnKilled did.
        rigid->SetIsKinematic(true);
        rigid->SetInterpolation(false);
    }
    AttachBodyToParent();
    killedRotation = engine::Quaternion::Identity();
    if (SharedParticleEmitter* trail = rocketTrail.Get()) trail->emitOnUpdate = false;
}

void Hostage::Update() {
    const engine::Transform* parent = spawnParameters.parentTransform.Get();
    // Following stops at death. The body then hangs under this transform, and moving it on would
    // drag the ragdoll along.
    if (!parent || !IsAlive()) return;
    GetTransform()->SetPosition(parent->TransformPoint(spawnParameters.parentOffsetPosition));
    GetTransform()->SetRotation(parent->GetRotation() * spawnParameters.parentOffsetRotation);
}

void Hostage::Rescue() {
    isRescued = true;
    engine::Rigidbody* rigid = body.Get();
    const engine::Vector3 at = rigid ? rigid->GetTransform()->GetPosition() : GetTransform()->GetPosition();
    ObjectPoolManager::InstantiatePooled(calloutRescued.Get(), at, engine::Quaternion::Identity());
    if (Health* own = health.Get()) own->Invincible = true;
    // The exit lasts as long as the longer of animation and rocket sound, so neither is cut off: a
    // clip of 2 seconds and a sound of 3.5 return the hostage after 3.5.
    const float exit = std::max(ClipLength(spawnParameters.rescuedAniamtion.Get()),
                                rocketLaunch ? rocketLaunch->GetMaxLength(0) : 0.0f);
    Invoke("DestroyMe", exit);
    if (engine::Renderer* normal = hostageRenderer.Get()) normal->SetEnabled(false);
    if (engine::Renderer* rescued = rescuedRenderer.Get()) rescued->SetEnabled(true);
    if (engine::Animator* own = animator.Get()) own->SetTrigger("Rescued");
    onRescued.Raise();
    StatHelper::IncrementStat(StatID::LevelRescuedHostages);
    PlayVoiceSound(rescuedVO.Get());
    PlayFoleySound(rocketLaunch.Get());
    if (SharedParticleEmitter* trail = rocketTrail.Get()) trail->emitOnUpdate = true;
    if (SharedParticleEmitter* smoke = launchSmoke.Get()) smoke->Emit();
    // Heard only if the exit lasts longer than this delay, because DestroyMe cancels pending
    // calls.
    Invoke("FlyVoice", kFlyVoiceSeconds);
}

void Hostage::DestroyMe() {
    // A delayed call and the end of the level can both ask for this; only the first one raises the
    // event and returns the object to the pool.
    if (destroyed) return;
    destroyed = true;
    // A timer left running could strike after the object has been reused for another hostage.
    CancelInvoke();
    onDestroyed.Raise();
    if (engine::Animator* own = animator.Get()) {
        own->Play(HostageAnimationHelper::Hash(HostageAnimationState::DefaultState),
                  HostageAnimationHelper::Int(HostageAnimationLayer::BaseLayer), 0.0f);
        // Play alone does not pose the model. Advancing by the clip's length applies the rest pose
        // now, before the object goes into the pool.
        own->Update(ClipLength(defaultParameters.defaultPosition.Get()));
    }
    ObjectPoolManager::DestroyPooled(GetGameObject());
}

void Hostage::OnKilled() {
    // Drops whatever was scheduled before death; the only return to the pool is then the one set
    // below.
    CancelInvoke();
    // OnImpact compares this with the current frame to tell the fatal shot from later ones.
    deathFrame = engine::Time::FrameCount();
    engine::Rigidbody* rigid = body.Get();
    if (rigid) {
        // Moved under the root with its world pose kept, so the animated parent no longer carries
        // the body once physics has it.
        rigid->GetTransform()->SetParent(GetTransform(), true);
        rigid->SetIsKinematic(false);
        rigid->SetInterpolation(true);
    }
    if (engine::Animator* own = animator.Get())
        own->Play(HostageAnimationHelper::Hash(HostageAnimationState::DefaultState),
                  HostageAnimationHelper::Int(HostageAnimationLayer::BaseLayer), 0.0f);
    groundValue.SetFloat(kFloorY, kNoFloor);
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetPropertyBlock(groundValue);
    Invoke("DestroyMe", kDeadSeconds);
    // The upright reference for juggling; OnImpact tilts from this rotation and not from the
    // current one.
    killedRotation = rigid ? rigid->GetRotation() : GetTransform()->GetRotation();
    if (ComboCounter::IsComboActive()) {
        const engine::Vector3 at = rigid ? rigid->GetTransform()->GetPosition() : GetTransform()->GetPosition();
        ObjectPoolManager::InstantiatePooled(calloutKilled.Get(), at, engine::Quaternion::Identity());
    }
    StatHelper::IncrementStat(StatID::LevelHostageKills);
    Objective::TriggerObjectiveEvent("HostageDeath", 1.0f);
    onKilled.Raise();
}

void Hostage::OnImpact(const ImpactResult& impact) {
    lastImpact = impact;
    ++impactCount;
    engine::Rigidbody* rigid = body.Get();
    // A living hostage's body is kinematic, so hits before death only change the voice line and
    // the counters.
    if (rigid && !rigid->IsKinematic()) {
        engine::Vector3 force = impact.impactInfo.direction * impact.force;
        if (IsJuggleImpact(impact)) {
            force = TurnTowardUp(force, kJuggleLiftRadians) * 2.0f;
            const float degrees = static_cast<float>(engine::Random::Range(10, 20));
            // Odd hits tilt one way and even hits the other, so the body rocks. Since the tilt
            // starts from killedRotation, hits do not add up: 14 degrees and then -17 ends at -17,
            // not at -3.
            const float spin = impactCount % 2 == 1 ? degrees : -degrees;
            rigid->MoveRotation(killedRotation * engine::Quaternion::AngleAxis(spin, engine::Vector3::Forward()));
            const engine::Vector3 velocity = rigid->GetVelocity();
            // Adds the falling speed to the upward push, so a falling body is still lifted: at -3
            // the force gains 3 upward.
            if (velocity.y < 0.0f) force.y -= velocity.y;
        }
        rigid->AddForceAtPosition(force, impact.impactInfo.point, engine::ForceMode::Impulse);
    }
    if (IsAlive())
        PlayVoiceSound(hurtAlive.Get());
    else if (deathFrame == engine::Time::FrameCount())
        PlayVoiceSound(death.Get());
    else
        PlayVoiceSound(hurtDead.Get());
}

void Hostage::FixedUpdate() {
    engine::Rigidbody* rigid = body.Get();
    if (!rigid || rigid->IsKinematic() || !lastImpact.IsValid() || !IsJuggleImpact(lastImpact)) return;
    // Each juggling hit replaces lastImpact and so restarts this window. Heavy drag first checks
    // the flight after a hit; afterwards drag is nearly gone and the body drifts with the world's
    // movement.
    if (static_cast<float>(engine::Time::GameTime()) - lastImpact.impactInfo.impactTime < kDriftSettleSeconds) {
        rigid->SetDrag(10.0f);
        rigid->SetAngularDrag(10.0f);
        return;
    }
    rigid->SetDrag(0.1f);
    rigid->SetAngularDrag(0.1f);
    rigid->AddForce(GlobalSettings::GlobalMovement * GlobalSettings::AirResistance, engine::ForceMode::Acceleration);
}

void Hostage::OnDisable() {
    // Clears the hits of this life, so that a reused hostage neither drifts from an old shot nor
    // starts on the wrong side of the tilt.
    impactCount = 0;
    lastImpact = ImpactResult();
}

void Hostage::PlayVoiceSound(SoundEffectDefinition* definition) {
    engine::AudioSource* voice = voiceAudioSource.Get();
    if (!definition || !voice) return;
    SoundEffectDefinition::SetAudioSourceSettings(definition, voice, true);
    // The first line played in a life sets the pitch and later ones take it over, so one hostage
    // keeps one voice. A missing definition returned earlier and leaves the choice to the next
    // line.
    if (!voiceSet) {
        instanceVoicePitch = voice->pitch;
        voiceSet = true;
    } else {
        // Has to follow SetAudioSourceSettings, which applies the new definition's settings to the
        // source.
        voice->pitch = instanceVoicePitch;
    }
    voice->Play();
}

void Hostage::PlayFoleySound(SoundEffectDefinition* definition) {
    SoundEffectManager::Play(definition, foleyAudioObject.Get(), 0.0f, 0);
}

void Hostage::FlyVoice() { PlayVoiceSound(flyAwayVO.Get()); }

bool Hostage::IsJuggleImpact(const ImpactResult& impact) {
    // Other impact types still push a dead body, but without the lift and the tilt, and
    // FixedUpdate adds no drift after them.
    return impact.impactInfo.type == ImpactType::Bullet || impact.impactInfo.type == ImpactType::Plasma;
}

void Hostage::SetFloorY(float height) {
    groundValue.SetFloat(kFloorY, height);
    // The changed block is handed to each renderer again, as OnKilled does when it sets the floor
    // far below.
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetPropertyBlock(groundValue);
}

void Hostage::AttachBodyToParent() {
    engine::Rigidbody* rigid = body.Get();
    if (!rigid) return;
    engine::Transform* transform = rigid->GetTransform();
    // The world pose is not kept, and position, rotation and scale are then cleared, so the body
    // lands exactly on its parent wherever the ragdoll had come to rest.
    transform->SetParent(rigidbodyParent.Get(), false);
    transform->SetLocalPosition(engine::Vector3::Zero());
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale(engine::Vector3::One());
}

}  // namespace zorvik
