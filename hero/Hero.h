#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "combat/TargetingInfo.h"
#include "combat/WeaponId.h"
#include "engine/events/Event.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/HeroActionState.h"
#include "hero/HeroAnimationStates.h"
#include "hero/HeroAttachPointId.h"
#include "hero/HeroGamePlayState.h"
#include "hero/HeroSpeedState.h"

namespace engine {
class Animator;
class CharacterController;
class Collider;
class GameObject;
class Renderer;
class Rigidbody;
class SkinnedMeshRenderer;
class Spline;
class Task;
class Texture;
class Transform;
struct ControllerColliderHit;
}  // namespace engine

namespace zorvik {

class Callout;
class HeroArmourController;
class HeroAudioController;
class HeroAvatar;
class Projectile;
class RendererExtra;
class Shootable;
class SpeechBubble;
class Weapon;

// The player character. What it may do and how it moves is set by the state its animator is in:
// every state carries a record that is copied onto the hero on entry, and code changes the hero's
// mode by asking for a named state. Its definitions are split by concern: states (Hero.cpp), input
// and aiming (HeroAiming.cpp), movement (HeroMovement.cpp), death and respawn (HeroDeath.cpp),
// weapons (HeroWeapons.cpp), model and attachments (HeroModel.cpp).
class Hero : public engine::Behaviour {
public:
    static constexpr float RespawnTime = 1.0f;

    // Speeds of the speed states, units per second.
    static constexpr float stoppedSpeed = 0.0f;
    static constexpr float walkingSpeed = 3.0f;
    static constexpr float runSpeed = 5.0f;
    static constexpr float rollSpeed = 5.0f;
    static constexpr float jumpSpeed = 6.0f;
    static constexpr float ladderSpeed = 3.0f;
    static constexpr float stoppedJumpPower = 9.0f;
    static constexpr float runJumpPower = 7.0f;

    // Swipe gesture tuning.
    static float ActiveInputStationaryTimeout;
    static float ActiveInputTimeout;
    static float ActiveInputDirectionThreshold;

    // --- Access ---
    // The scene's hero, cached weakly while the game plays; none without one.
    static Hero* GetHero();
    static engine::GameObject* GetHeroObject();

    void Awake() override;
    void OnDestroy() override;
    // The frame step: input and aiming.
    void Update() override;
    // The after-frame step: aim hand-over, state bookkeeping and movement.
    void LateUpdate() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
    void OnTriggerEnter(engine::Collider* other) override;

    // The level places the hero: controller on, a settling move.
    void Spawn();

    // --- States ---
    void TriggerAnimationState(HeroAnimationStates heroState, float animationStartTimeNormalised, float crossfadeTime);
    void TriggerFollowOnAnimationState();
    HeroAnimationStates GetFollowOnAnimationState() const { return followOnState; }
    void SetFollowOnAnimationState(HeroAnimationStates state) { followOnState = state; }
    HeroAnimationStates CurrentState() const { return currentState; }
    // Stores the state without playing anything.
    void CurrentState(HeroAnimationStates state) { currentState = state; }
    // Editor preview outside play mode.
    void PreviewState(HeroAnimationStates state);
    void SetHeroAnimationState(HeroAnimationStates state);

    zorvik::HeroActionState HeroActionState() const { return heroActionState; }
    void HeroActionState(zorvik::HeroActionState value);
    HeroGamePlayState GamePlayState() const { return gamePlayState; }
    void GamePlayState(HeroGamePlayState value);
    zorvik::HeroSpeedState HeroSpeedState() const { return heroSpeedState; }
    void HeroSpeedState(zorvik::HeroSpeedState value);
    zorvik::WeaponAimState WeaponAimState() const { return weaponAimState; }
    void WeaponAimState(zorvik::WeaponAimState value);
    static float SpeedOf(zorvik::HeroSpeedState state);
    float Speed() const;
    void OverrideSpeed(bool enabled, float speed);
    float JumpPower() const;
    bool Herotime() const { return herotime > 0; }
    void Herotime(bool value);

    bool CanJump() const { return canJump; }
    void CanJump(bool value) { canJump = value; }
    bool CanRoll() const { return canRoll; }
    void CanRoll(bool value) { canRoll = value; }
    bool Sneaking() const { return sneaking; }
    void Sneaking(bool value) { sneaking = value; }
    bool AttachToGround() const { return attachToGround; }
    void AttachToGround(bool value);
    bool IsKinematic() const { return isKinematic; }
    void IsKinematic(bool value);
    bool IsTriggerable() const { return isTriggerable; }
    void IsTriggerable(bool value) { isTriggerable = value; }
    bool IsRidingVehicle() const { return isRidingVehicle; }
    void IsRidingVehicle(bool value) { isRidingVehicle = value; }
    engine::Vector3 AttachOffset() const { return attachOffset; }
    void AttachOffset(const engine::Vector3& value);
    // The attach point while attached, else none.
    engine::Transform* AttachedToTransform() const;
    // What carries the hero; none detaches.
    void SetAttachPoint(engine::Transform* attachPoint);
    engine::Spline* FollowSpline() const;
    void SetFollowSpline(engine::Spline* spline);

    bool IsAlive() const;
    bool IsInvulnerable() const;
    bool IsReloading() const { return isReloading && !ReloadCancelled; }
    bool IsShooting() const { return shootingTimer > 0.0f; }
    bool Grounded() const;
    // Where enemies aim: the hero's position raised to the last grounded aim height.
    engine::Vector3 EnemyAimPosition() const;
    engine::Vector3 LastGroundedAimPosition() const { return lastGroundedAimPosition; }

    // The id of the weapon in the hero's hands, for objectives.
    WeaponId ActiveWeaponId() const { return activeWeaponId; }
    void ActiveWeaponId(WeaponId value) { activeWeaponId = value; }

    // --- Input and aiming ---
    // The aim point along the ray (turned toward it) and what it hits.
    TargetingInfo GetTargetingInfo(engine::Ray& ray, zorvik::Weapon* activeWeapon, bool autoAimEnabled,
                                   const engine::Rigidbody* ignoredBody);
    float platformAutoAimScalar() const;
    float GetWeaponLayerWeight() const;
    void AimWeapon();
    float aimWeight() const { return AlwaysAim ? 1.0f : aimingWeight; }
    void aimWeight(float value) { aimingWeight = value; }

    // --- Movement ---
    void Move(const engine::Vector3& movement);
    bool TryJump();
    bool TryRoll();
    // The take-off.
    void Jump();
    // A push applied in the next after-frame step only.
    void AddVelocity(const engine::Vector3& velocity);
    void RegisterAutoJumpPosition(const engine::Vector3& position);

    // --- Death and respawn ---
    void PlayDeathAnimation();
    void RestoreTimeScale();
    void Death();
    void Hurt();
    void Revive();
    void RespawnStarted();
    void Respawn();
    void RespawnFinished();

    // --- Weapons and grenade hand ---
    void UpdateWeapon(bool newWeaponAnimation);
    void ChangeWeaponFromTemplate(zorvik::Weapon* weaponTemplate, bool newWeaponAnimation);
    void ChangeWeapon(engine::GameObject* weaponObject, bool newWeaponAnimation);
    void OverrideWeapon(engine::GameObject* weaponObject, bool newWeaponAnimation);
    void RemoveOverrideWeapon();
    void SetWeapon(zorvik::Weapon* newWeapon, bool newWeaponAnimation);
    // The held weapon: the override while one is set, else the normal weapon.
    zorvik::Weapon* Weapon() const;
    // The grenade in hand when there is one, else the held weapon.
    zorvik::Weapon* ActiveWeapon() const;
    zorvik::Weapon* CurrentWeaponTemplate() const;
    bool WeaponHidden() const;
    void WeaponHidden(bool value);
    bool GetSwitchHands() const;
    engine::Transform* GetPrimaryHand() const;
    engine::Transform* GetSecondaryHand() const;
    void SetWeaponHands(zorvik::Weapon* handWeapon);
    void SetWeaponHands();
    void StartReload();
    void CancelReload();
    void CompleteReload();
    void EndReloadAniamtion();
    void OnWeaponFired(Projectile* projectile);
    void ActivateGrenade();
    void DeactivateGrenade();
    bool IsGrenadeActive() const;
    void OnThrowGrenade();
    void OnThrowOver(Projectile* projectile);
    void GrenadeProximityWarning();
    void OnDangerBulletInProximity(Projectile* projectile, bool willImpact);
    void CheckCloseShave(const engine::Vector3& point);
    void Excitement();
    void DelayedExcitement(float seconds);
    void ScreamEmotion();
    void OnEffortEmotion();
    void OnChickensEmotion();
    void OnSurpriseEmotion();
    void OnFootstep(int index);

    // --- Model, avatar and attachments ---
    engine::Transform* GetAttachPoint(HeroAttachPointId id);
    engine::Vector3 GetHelmetOffset(HeroAttachPointId id) const;
    engine::Vector3 GetJetpackRotationOffset() const;
    float WeaponScale() const;
    void ControlVisibility(engine::GameObject* object);
    void StopControllingVisibility(engine::GameObject* object);
    bool Mirror() const { return mirror < 0.0f; }
    void Mirror(bool mirrored);
    void SetHeroAvatar(HeroAvatar* newAvatar);
    void ResetHeroAvatar();
    HeroAvatar* CurrentAvatar() const;
    void SetupShootable();
    engine::Animator* GetAnimator() const;

    // --- Events ---
    engine::Event<int> onFootstep;
    engine::Event<> onJump;
    engine::Event<> onGrenadeThrow;
    engine::Event<Projectile*> onGrenadeReleased;
    engine::Event<> onGrenadeAim;
    engine::Event<> onRoll;
    engine::Event<> onEnterCover;
    engine::Event<> onDeath;
    engine::Event<> onRespawn;
    engine::Event<> onRevive;
    engine::Event<> onShoot;
    engine::Event<> onDryFire;
    engine::Event<> onHurt;
    engine::Event<zorvik::Weapon*> onChangeWeapon;
    engine::Event<zorvik::Weapon*> onChangeWeaponAnimation;
    engine::Event<HeroAnimationStates> onTriggerAnimationState;
    engine::Event<zorvik::HeroSpeedState, zorvik::HeroSpeedState> onSpeedStateChanged;
    engine::Event<> onLedgeLanding;
    engine::Event<Projectile*, bool> onDangerBulletInProximity;
    engine::Event<> onGrenadeActivated;
    engine::Event<> onGrenadeDeactivated;
    engine::Event<> onGrenadeProximity;
    static engine::Event<zorvik::HeroActionState> onActionStateChanged;

    // --- References found or set when created ---
    engine::Ref<engine::Animator> animator;
    engine::Ref<HeroArmourController> ArmourController;
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> aimOrigin;
    engine::Ref<engine::Transform> rootNode;
    engine::Ref<RendererExtra> rendererExtra;
    engine::Ref<engine::Texture> defaultMuzzleFlashHeroLight;
    engine::Ref<HeroAudioController> heroAudio;
    engine::Ref<zorvik::Weapon> grenadeTemplate;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<HeroAvatar> defaultHeroAvatar;
    engine::Ref<HeroAvatar> currentAvatar;
    engine::Ref<engine::SkinnedMeshRenderer> bodyRenderer;
    engine::Ref<zorvik::Shootable> Shootable;

    // --- Aiming tuning ---
    float globalRecailScalar = 0.7f;
    float autoAimRadius = 1.0f;
    float phoneAutoAimScalar = 1.0f;
    float tabletAutoAimScalar = 0.75f;
    float PCAutoAimScalar = 0.5f;
    float inverseShootingPoseTimeHeld = 1.0f;
    float shootingPoseTimeHeld = 0.1f;
    float shootingPoseTimePressed = 0.15f;
    float shootingTimer = 0.0f;
    float aimingWeight = 0.0f;
    engine::Vector3 aimDirection{0.0f, 0.0f, 1.0f};
    bool shootingLateUpdate = false;
    engine::Vector3 shootingTargetingPoint;
    float recoil = 0.0f;
    float reloadDelay = 0.5f;
    float reloadDelayEmpty = 0.1f;
    float reloadTimer = 0.0f;
    float reloadWait = 0.0f;
    bool triggerReload = false;
    float muzzleFlashLightStength = 0.0f;

    // --- Effects and tutorial ---
    engine::Ref<engine::GameObject> newWeaponEffect;
    engine::Ref<engine::GameObject> hurtEffect;
    engine::Ref<engine::GameObject> bloodEffect;
    engine::Ref<Callout> closeShaveCallout;
    engine::Ref<engine::GameObject> bloodInstance;
    engine::Ref<SpeechBubble> tutorialPopup;
    engine::Vector3 bubblePosition{0.5f, 0.75f, 0.0f};
    int automaticWeaponTutorialTrigger = 0;
    bool canCloseShave = false;
    float closeShaveTime = 0.5f;

    // --- Weapons ---
    engine::Ref<zorvik::Weapon> weapon;
    engine::Ref<zorvik::Weapon> currentWeaponTemplate;
    engine::Ref<zorvik::Weapon> overrideWeapon;
    engine::Ref<zorvik::Weapon> normalWeapon;
    engine::Ref<zorvik::Weapon> grenadeInstance;
    bool isReloading = false;
    bool ReloadCancelled = false;
    int64_t ReloadStateFrame = -1;

    // --- State flags copied from the state record ---
    bool CanShoot = false;
    bool CanThrowGrenade = false;
    bool canJump = false;
    bool CanReload = false;
    bool canRoll = false;
    bool sneaking = false;
    bool JumpState = false;
    bool PlaceOnGround = false;
    bool attachToGround = false;
    bool isKinematic = false;
    bool isTriggerable = true;
    bool CameraTracking = true;
    bool AlternateCameraFocusPoint = false;
    bool AlwaysAim = false;
    bool isRidingVehicle = false;
    bool Attached = false;
    float AttachedPositionBlendTime = 0.1f;
    float AttachOffsetBlendTime = 0.0f;
    bool CanOverrideStateSpeed = true;
    zorvik::HeroActionState heroActionState = zorvik::HeroActionState::Disabled;
    HeroGamePlayState gamePlayState = HeroGamePlayState::Cover;
    zorvik::WeaponAimState weaponAimState = zorvik::WeaponAimState::WeaponSelected;
    zorvik::HeroSpeedState heroSpeedState = zorvik::HeroSpeedState::Run;

    // --- Flags set by level triggers and others ---
    bool TargetPrediction = false;
    bool IgnoreZeroVelocity = false;
    bool NonInteractable = false;
    bool DisableJump = false;
    bool DisableDodge = false;
    float AttachOffsetTriggerScalar = 1.0f;
    bool InheritGlobalMovement = false;
    bool DeathTrigger = false;
    bool IsReviving = false;
    bool IsOnScreen = false;

    // --- Cover and dodge bookkeeping ---
    bool InCover = false;
    int64_t CoverStateFrame = -10;
    double CoverTime = 0.0;
    bool IsDodging = false;
    int64_t DodgeStateFrame = -10;
    double DodgeTime = 0.0;
    double InvulnerableEndTime = 0.0;

    // --- Movement ---
    std::vector<engine::Vector3> autoJumpPositions;
    engine::Vector3 lastGroundedAimPosition;
    float lastGroundedHeight = 0.0f;
    float airTime = 0.0f;
    bool jumpped = false;
    float jumpTimeout = 0.2f;
    float jumpTimeoutTimer = 0.0f;
    engine::Vector3 blendToAttachPointOffset;
    double attachTime = 0.0;
    engine::Vector3 attachOffsetBlended;
    engine::Vector3 lastAttachOffset;
    engine::Vector3 attachOffset;
    double attachOffsetChangedTime = 0.0;
    engine::Ref<engine::Transform> attachedToTransform;
    engine::Ref<engine::Spline> followSpline;
    float lastClosestPointParam = -1.0f;
    engine::Vector3 climbOffset;
    engine::Vector3 additionalVelocity;
    float pushPower = 2.0f;
    engine::Ref<engine::Collider> lastHeroHitCollider;
    bool overrideSpeedEnabled = false;
    float overrideSpeed = 0.0f;

    // --- State ---
    HeroAnimationStates currentState = HeroAnimationStates::None;
    HeroAnimationStates lastTriggerState = HeroAnimationStates::None;
    HeroAnimationStates followOnState = HeroAnimationStates::None;
    HeroAnimationStates previewState = HeroAnimationStates::IdleStand;

    // --- Model ---
    std::map<HeroAttachPointId, engine::Ref<engine::Transform>> heroAttachPoints;
    int mirrorId = 0;
    engine::MaterialPropertyBlock mirrorBlock;
    float mirror = 1.0f;
    int herotime = 0;

    // --- Debug switches ---
    bool debugShooting = false;
    bool debugSpeedZero = false;
    bool debugDisableAim = false;
    bool debugDisableGunAnimation = false;
    bool debugDisableGunRotation = false;
    engine::Ref<engine::Spline> debugSpline;
    int deathCounter = 0;

    static engine::Ref<Hero> heroInstance;
    static engine::Ref<engine::GameObject> heroObject;

private:
    // Frame step parts.
    void Aiming(zorvik::Weapon& activeWeapon);
    void NotAiming(zorvik::Weapon* activeWeapon);
    void DebugKeys();
    // After-frame step parts.
    void AfterFrameAiming();
    void StateBookkeeping();
    void Movement(float dt);
    void PlaceBloodPool();
    void AutomaticWeaponTutorial();
    void FindAttachPoints();
    void CancelWeaponTrigger();
    // Avatar swap hand-over of the weapons: off the old model's bones onto the hero, and back.
    void DetachWeaponsToHero();
    void ReseatWeaponsAfterSwap();
    void SetHeldWeaponMirror();
    engine::Task ExcitementAfter(float seconds);

    WeaponId activeWeaponId = WeaponId::None;
    // The hero's dry-fire relays on the held weapon.
    std::vector<uint64_t> dryFireTokens;
    // A follow spline too short to follow is reported once.
    bool loggedShortSpline = false;
};

}  // namespace zorvik
