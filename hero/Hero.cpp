/*
 * Holds the hero's current mode and passes changes on to the animator and to listeners. A
 * requested animation state is stored, played on the animator and then announced, while the mode
 * setters store their value first and then update animator parameters or raise events. Awake
 * prepares references with the character controller off, and Spawn switches it on. Once per call,
 * StateBookkeeping turns frame stamps into the cover, dodge and reload flags that the rest of the
 * class reads.
 */
#include "hero/Hero.h"

#include <algorithm>

#include "combat/Shootable.h"
#include "core/runtime/PhysicsManager.h"
#include "core/util/CameraExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "hero/HeroAnimationHelper.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroAudioController.h"
#include "hero/HeroCamera.h"
#include "items/HeroAvatar.h"
#include "items/LoadoutManager.h"
#include "missions/Objective.h"
#include "screens/TimeBombTimer.h"

namespace zorvik {

engine::Ref<Hero> Hero::heroInstance;
engine::Ref<engine::GameObject> Hero::heroObject;
float Hero::ActiveInputStationaryTimeout = 0.1f;
float Hero::ActiveInputTimeout = 0.3f;
float Hero::ActiveInputDirectionThreshold = 0.9f;
engine::Event<HeroActionState> Hero::onActionStateChanged;

namespace {
const engine::ClassRegistration<Hero> registration{"Hero", [](auto& c) {
    c.Method("RestoreTimeScale", &Hero::RestoreTimeScale);
}};
// Repeats the initial values of the statics above, so a changed default must be changed in both
// places.
const engine::Statics::Registration reset{"Hero", [] {
                                              Hero::heroInstance.Reset();
                                              Hero::heroObject.Reset();
                                              Hero::ActiveInputStationaryTimeout = 0.1f;
                                              Hero::ActiveInputTimeout = 0.3f;
                                              Hero::ActiveInputDirectionThreshold = 0.9f;
                                              Hero::onActionStateChanged.Clear();
                                          }};

constexpr float kLedgeAirTime = 0.3f;

uint32_t Param(HeroAnimationProperty property) { return HeroAnimationHelper::Hash(property); }
}  // namespace

Hero* Hero::GetHero() {
    // Outside play mode every call searches the scene and leaves the cached reference untouched.
    if (!engine::Application::IsPlaying()) return engine::GameObject::FindObjectOfType<Hero>();
    if (!heroInstance) heroInstance = engine::GameObject::FindObjectOfType<Hero>();
    return heroInstance.Get();
}

engine::GameObject* Hero::GetHeroObject() {
    if (!heroObject)
        if (Hero* hero = GetHero()) heroObject = hero->GetGameObject();
    return heroObject.Get();
}

void Hero::Awake() {
    currentAvatar = defaultHeroAvatar;
    AttachOffsetTriggerScalar = 1.0f;
    mirrorId = engine::Shader::PropertyToID("_Mirror");
    mirrorBlock = engine::MaterialPropertyBlock();
    // Computed once from the tuning value, which must not be zero: 0.1 gives 10.
    inverseShootingPoseTimeHeld = 1.0f / shootingPoseTimeHeld;
    if (!controller) controller = GetComponent<engine::CharacterController>();
    // The controller neither moves nor collides until Spawn enables it.
    if (engine::CharacterController* characterController = controller.Get()) {
        characterController->SetEnabled(false);
        characterController->SetDetectCollisions(false);
    }
    DeathTrigger = false;
    heroInstance = this;
    isTriggerable = true;
    CameraTracking = true;
    FindAttachPoints();
    animator = GetComponentInChildren<engine::Animator>();
    if (engine::Animator* model = animator.Get()) {
        model->stabilizeFeet = false;
        model->applyRootMotion = false;
        model->logWarnings = false;
    }
    if (!ArmourController) ArmourController = GetComponent<HeroArmourController>();
    if (!heroAudio) heroAudio = GetComponent<HeroAudioController>();
    SetupShootable();
    bodyRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>();
    muzzleFlashLightStength = 0.0f;
    if (engine::Animator* model = animator.Get()) {
        model->SetLayerWeight(HeroAnimationHelper::Int(HeroAnimationLayers::Weapon), 0.0f);
        model->SetLayerWeight(HeroAnimationHelper::Int(HeroAnimationLayers::AimMixer), 0.0f);
    }
    UpdateWeapon(false);
    InheritGlobalMovement = false;
    LoadoutManager::onWeaponChanged.Add(this, &Hero::UpdateWeapon);
}

void Hero::OnDestroy() {
    LoadoutManager::onWeaponChanged.Remove(this, &Hero::UpdateWeapon);
    // Clears the reference only if it still names this hero, so destroying an old hero after a
    // newer one has woken leaves the newer one registered.
    if (heroInstance == this) heroInstance.Reset();
}

void Hero::Spawn() {
    if (engine::CharacterController* characterController = controller.Get()) {
        characterController->SetEnabled(true);
        characterController->SetDetectCollisions(true);
    }
    isTriggerable = true;
    Move(engine::Vector3::Zero());
}

// A request for Run while already running is dropped so the run does not restart; other states
// restart even when they are current. The event at the end is raised even without an animator.
void Hero::TriggerAnimationState(HeroAnimationStates heroState, float animationStartTimeNormalised, float crossfadeTime) {
    if (heroState == HeroAnimationStates::None) return;
    if (heroState == HeroAnimationStates::Run && currentState == HeroAnimationStates::Run) return;
    if (heroState == HeroAnimationStates::HangFromChopper && airTime > kLedgeAirTime)
        Objective::TriggerObjectiveEvent("LeapOntoChopper", 1.0f);
    if (heroState == HeroAnimationStates::Hang && airTime > kLedgeAirTime) onLedgeLanding.Raise();
    // Both fields are set before the animator is stepped, so code run by that step already sees
    // the new state. CurrentState(state) changes only the first, leaving lastTriggerState as the
    // last state requested here.
    lastTriggerState = currentState = heroState;
    InheritGlobalMovement = false;
    if (engine::Animator* model = animator.Get()) {
        HeroAnimationHelper::ResetTriggers(*model);
        const uint32_t hash = HeroAnimationHelper::Hash(heroState);
        if (crossfadeTime > 0.0f) {
            if (heroState == HeroAnimationStates::CoverStand) crossfadeTime = 0.15f;
            const float length = model->GetCurrentAnimatorStateInfo(0).length;
            // Turns seconds into a fraction of the current clip, never above the number of seconds
            // given: 0.2 over a 2 second clip gives 0.1, while over 0.5 seconds it would be 0.4
            // and is held to 0.2. The length test avoids dividing by zero.
            const float duration = length > 0.0f ? std::min(crossfadeTime, crossfadeTime / length) : crossfadeTime;
            model->CrossFade(hash, duration, 0, animationStartTimeNormalised);
        } else {
            model->Play(hash, 0, animationStartTimeNormalised);
        }
        // Steps the animator inside this call, so flags copied on state entry, such as
        // CanThrowGrenade, can be in place before the grenade check below.
        model->Update(0.01f);
    }
    if (zorvik::Shootable* shootable = Shootable.Get()) shootable->GenerateTargetingIndex();
    if (!CanThrowGrenade && IsGrenadeActive()) DeactivateGrenade();
    onTriggerAnimationState.Raise(heroState);
}

// With no follow-on state set, the hero goes back to Run. The stored state is not cleared, so a
// second call asks for it again.
void Hero::TriggerFollowOnAnimationState() {
    const HeroAnimationStates state = followOnState == HeroAnimationStates::None ? HeroAnimationStates::Run : followOnState;
    TriggerAnimationState(state, 0.0f, 0.2f);
}

void Hero::PreviewState(HeroAnimationStates state) { SetHeroAnimationState(state); }

void Hero::SetHeroAnimationState(HeroAnimationStates state) {
    if (state == HeroAnimationStates::None) return;
    previewState = state;
    // The cached animator is filled in Awake, so a preview before that has to search the children.
    // previewState is kept even when no usable animator is found.
    engine::Animator* model = animator ? animator.Get() : GetComponentInChildren<engine::Animator>(true);
    if (!model || !model->IsInitialized() || !model->HasController()) return;
    model->Play(HeroAnimationHelper::Hash(state), 0, 0.0f);
    model->SetBool(Param(HeroAnimationProperty::Mirror), Mirror());
    model->Update(0.1f);
    model->Update(0.1f);
}

void Hero::HeroActionState(zorvik::HeroActionState value) {
    // Stored before the event, so a listener that reads the hero back gets the new value. The
    // event is raised even if the value is unchanged.
    heroActionState = value;
    onActionStateChanged.Raise(value);
}

void Hero::GamePlayState(HeroGamePlayState value) {
    gamePlayState = value;
    if (engine::Animator* model = animator.Get()) {
        const bool running = value == HeroGamePlayState::RunNGun || value == HeroGamePlayState::Vehicle ||
                             value == HeroGamePlayState::Sneak || value == HeroGamePlayState::ZeroG;
        model->SetFloat(Param(HeroAnimationProperty::RunBlend), running ? 1.0f : 0.0f);
    }
    if (value == HeroGamePlayState::Podium && weapon) CancelWeaponTrigger();
}

void Hero::HeroSpeedState(zorvik::HeroSpeedState value) {
    // The old value is saved before the overwrite because listeners receive the new and the old
    // state, in that order.
    const zorvik::HeroSpeedState old = heroSpeedState;
    heroSpeedState = value;
    onSpeedStateChanged.Raise(value, old);
}

float Hero::SpeedOf(zorvik::HeroSpeedState state) {
    switch (state) {
        case zorvik::HeroSpeedState::Stopped: return stoppedSpeed;
        case zorvik::HeroSpeedState::Walk: return walkingSpeed;
        case zorvik::HeroSpeedState::Run: return runSpeed;
        case zorvik::HeroSpeedState::Roll: return rollSpeed;
        case zorvik::HeroSpeedState::Jump: return jumpSpeed;
        case zorvik::HeroSpeedState::Explode: return 10.0f;
        case zorvik::HeroSpeedState::LadderClimb: return ladderSpeed;
        case zorvik::HeroSpeedState::LadderStopped: return stoppedSpeed;
    }
    // Reached only by a value outside the enumerators, which then stands still.
    return 0.0f;
}

float Hero::Speed() const {
    // Both flags are needed: an override of 8 in a state that forbids overrides still gives the
    // state's own speed, 5 for Run.
    if (overrideSpeedEnabled && CanOverrideStateSpeed) return overrideSpeed;
    return SpeedOf(heroSpeedState);
}

void Hero::OverrideSpeed(const bool enabled, const float speed) {
    overrideSpeedEnabled = enabled;
    overrideSpeed = speed;
}

float Hero::JumpPower() const {
    return heroSpeedState == zorvik::HeroSpeedState::Stopped ? stoppedJumpPower : runJumpPower;
}

void Hero::WeaponAimState(zorvik::WeaponAimState value) {
    weaponAimState = value;
    SetWeaponHands();
    // The enumerator's number is the blend value, so renumbering WeaponAimState would change the
    // pose chosen.
    if (engine::Animator* model = animator.Get())
        model->SetFloat(Param(HeroAnimationProperty::AimTypeBlend), static_cast<float>(HeroAnimationHelper::Int(value)));
}

void Hero::Herotime(const bool value) {
    // Counts requests so that overlapping ones can nest: on, on, off leaves 1 and the effect stays
    // on. Each on therefore needs exactly one off.
    herotime += value ? 1 : -1;
    if (engine::Animator* model = animator.Get()) model->SetBool(Param(HeroAnimationProperty::Herotime), herotime > 0);
}

void Hero::AttachToGround(const bool value) {
    // Only the change from attached to free drops the parent, keeping the world position; clearing
    // an already clear flag leaves any parent alone.
    if (attachToGround && !value) GetTransform()->SetParent(nullptr, true);
    attachToGround = value;
}

void Hero::IsKinematic(const bool value) {
    isKinematic = value;
    // The pool is placed when a dead hero becomes kinematic. IsReviving must already be set during
    // a revive, or a pool would appear then too.
    if (value && !IsAlive() && !IsReviving) PlaceBloodPool();
}

void Hero::AttachOffset(const engine::Vector3& value) {
    // The blend starts from the offset reached so far, not from the previous target, so a change
    // halfway through does not jump.
    lastAttachOffset = attachOffsetBlended;
    attachOffset = value;
    attachOffsetChangedTime = engine::Time::GameTime();
}

engine::Transform* Hero::AttachedToTransform() const { return Attached ? attachedToTransform.Get() : nullptr; }

void Hero::SetAttachPoint(engine::Transform* attachPoint) {
    engine::Physics::SyncTransforms();
    if (attachPoint) {
        attachTime = engine::Time::GameTime();
        // Hero position minus attach point: a hero at (2, 1, 0) and a point at (0, 1, 0) store (2,
        // 0, 0). Detaching keeps the old offset and time but still clears climbOffset.
        blendToAttachPointOffset = GetTransform()->GetPosition() - attachPoint->GetPosition();
    }
    climbOffset = engine::Vector3::Zero();
    attachedToTransform = attachPoint;
}

engine::Spline* Hero::FollowSpline() const { return followSpline.Get(); }

engine::Animator* Hero::GetAnimator() const { return animator.Get(); }

void Hero::SetFollowSpline(engine::Spline* spline) {
    // The stored parameter belongs to one spline, so -1 discards it on a change; setting the same
    // spline again keeps the progress.
    if (spline != followSpline.Get()) lastClosestPointParam = -1.0f;
    followSpline = spline;
}

bool Hero::IsAlive() const {
    const HeroArmourController* armour = ArmourController.Get();
    // A hero without an armour controller counts as dead.
    return armour && armour->IsAlive();
}

bool Hero::IsInvulnerable() const { return InvulnerableEndTime > engine::Time::GameTime(); }

bool Hero::Grounded() const {
    const engine::CharacterController* characterController = controller.Get();
    return characterController && characterController->IsGrounded();
}

engine::Vector3 Hero::EnemyAimPosition() const {
    engine::Vector3 position = GetTransform()->GetPosition();
    // Keeps the aim point from dropping below the last grounded height: with 1.2 stored, a hero at
    // 0.5 is aimed at 1.2, and one jumping at 3 is aimed at 3.
    position.y = std::max(lastGroundedAimPosition.y, position.y);
    return position;
}

void Hero::StateBookkeeping() {
    // A stamp from this frame or the one before counts as current: on frame 100 a stamp of 99
    // passes and 98 fails. The one frame of slack keeps a flag from flickering when its stamp is
    // written after this step.
    const int64_t f = engine::Time::FrameCount() - 1;
    // The timer runs only in interactive cover; leaving cover or becoming non-interactable tallies
    // it once, as long as tallying ends it.
    if (gamePlayState == HeroGamePlayState::Cover && !NonInteractable) {
        if (!TimeBombTimer::IsActive()) TimeBombTimer::StartTimer();
    } else if (TimeBombTimer::IsActive()) {
        TimeBombTimer::TallyTimerScore();
    }
    // Halves the effect of gravity on the animation: scale 1 gives 1, and scale 0 gives 0.5
    // instead of freezing.
    if (engine::Animator* model = animator.Get())
        model->SetFloat(Param(HeroAnimationProperty::MoonSpeedMultiplier), (PhysicsManager::GravityScale() + 1.0f) * 0.5f);
    // The old flags are read before being overwritten, since the entry checks below compare both.
    const bool wasInCover = InCover;
    const bool wasDodging = IsDodging;
    InCover = CoverStateFrame >= f;
    IsDodging = DodgeStateFrame >= f;
    const HeroCamera* rig = HeroCamera::Instance();
    IsOnScreen = rig && CameraExtensions::WorldPointInViewport(rig->aimCamera.Get(), EnemyAimPosition(), {0.1f, 0.1f});
    // Runs on entry only, so staying in cover neither re-arms the close shave nor moves CoverTime.
    // Listeners are called after those are set, but before DodgeTime and isReloading are
    // refreshed.
    if (!wasInCover && InCover) {
        canCloseShave = true;
        CoverTime = engine::Time::GameTime();
        onEnterCover.Raise();
    }
    if (!wasDodging && IsDodging) {
        canCloseShave = true;
        DodgeTime = engine::Time::GameTime();
    }
    isReloading = ReloadStateFrame >= f;
}

}  // namespace zorvik
