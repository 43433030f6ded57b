#pragma once

#include <cstdint>
#include <vector>

#include "combat/ImpactType.h"
#include "combat/TargetingInfo.h"
#include "combat/WeaponId.h"
#include "combat/WeaponProjectileInfo.h"
#include "engine/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "hero/HeroAnimationStates.h"
#include "hero/HeroAttachPointId.h"

namespace engine {
class AnimationClip;
class GameObject;
class Mesh;
class Object;
class Renderer;
class Texture;
class Transform;
}  // namespace engine

namespace zorvik {

class Hero;
class Projectile;
class SharedParticleEmitter;
class SoundEffectInstance;
class Warhead;

enum class TriggerType { TriggerPressedAndHeld = 0, TriggerPressed = 1, TriggerReleased = 2 };
enum class TriggerAction { Pressed = 0, Released = 1, Held = 2 };
enum class TriggerActivationType { OneHanded = 0, TwoHanded = 1, DualWield = 2 };
enum class ReloadType { Clip = 0, SingleShell = 1 };

// A weapon the hero (or a strike) holds. Its owner calls the trigger operations once a frame with
// the aim; the weapon keeps the fire interval on a clock halfway between real and game time, the
// warm-up, bursts and pellets, the clip and its reload, and the recoil that bends each shot. Every
// shot is a record queued with its launch time and launched as a pooled projectile in
// WeaponLateUpdate, after the owner's frame. Set-up runs when the weapon first becomes active, after
// the skin's modifiers and the item's stats were written.
class Weapon : public engine::Behaviour {
public:
    // An extra part and the hero's attach point it sits on.
    struct AttachTransform {
        engine::Ref<engine::Transform> attach;
        HeroAttachPointId attachPoint = HeroAttachPointId::Helmet;
    };

    Weapon() = default;
    // A copy starts as a fresh template: no run-time state, empty queue and events.
    Weapon(const Weapon& other);

    // Trigger calls of the owner, one per frame.
    void OnTriggerPressed(const engine::Ray& aimRay, const TargetingInfo& targetingInfo);
    void OnTriggerHeld(const engine::Ray& aimRay, const TargetingInfo& targetingInfo);
    void OnTriggerReleased(const engine::Ray& aimRay, const TargetingInfo& targetingInfo);
    void OnTriggerIdle();
    void OnCancelTrigger();
    // Recoil recovery and the launch of due shots; after the owner's own frame step.
    void WeaponLateUpdate();

    bool WillFire(zorvik::TriggerAction action);
    bool CanAim();
    bool HasAmmo() const { return ammo > 0 || infiniteAmmo; }
    bool CanReload() const { return ammo < ammoMax; }
    bool HasWarmedUp() const;
    float GetWarmupPercent() const;
    // (Real time since start + game time) / 2.
    static float FireTime();
    bool Bursting();
    bool IgnoreFireIntervalOnTriggerPressed();
    int Ammo() const { return ammo; }
    int BulletsInSpray() const { return sprayProjectileIndex; }
    // The muzzle of the next shot: the hands in use alternate shot by shot.
    engine::Transform* Muzzel();
    SharedParticleEmitter* FireParticles() const;
    bool Reloading() const { return reloading; }
    void Reloading(bool value);
    zorvik::TriggerAction TriggerAction() const { return triggerAction; }
    bool PrimaryTriggerActive() const { return primaryTriggerActive; }
    void PrimaryTriggerActive(bool value) { primaryTriggerActive = value; }
    bool SecondaryTriggerActive() const { return secondaryTriggerActive; }
    void SecondaryTriggerActive(bool value) { secondaryTriggerActive = value; }

    void StartReload();
    void CancelReload();
    void EndReload();

    // Placement of the weapon's models on the hero's hands.
    void AttachToTransforms(engine::Transform* primaryMount, engine::Transform* secondaryMount, Hero* hero);
    void DetachTransformsTo(engine::Transform* parent);
    void SetMirror(float mirrorScale);
    bool Hidden() const { return hidden; }
    void Hidden(bool value);
    void Show();
    void Hide();
    void DestroyMe();

    // Recycles the last muzzle effect, if it is still out.
    void HideMuzzleEffect();

    void Awake() override;
    void OnDestroy() override;

    engine::Event<const engine::Ray&, const TargetingInfo&> onTriggerPressed;
    engine::Event<const engine::Ray&, const TargetingInfo&> onTriggerHeld;
    engine::Event<const engine::Ray&, const TargetingInfo&> onTriggerReleased;
    engine::Event<> onTriggerCanceled;
    engine::Event<> onLateUpdate;
    engine::Event<> onReloadingChanged;
    engine::Event<> onReloadComplete;
    engine::Event<> onFire;
    engine::Event<> onDryFire;
    engine::Event<const WeaponProjectileInfo&> onPreLaunchedProjectile;
    engine::Event<Projectile*> onProjectileLaunched;
    engine::Event<float> onWarmUpChanged;

    // Scene data: identity and damage.
    WeaponId weaponId = WeaponId::None;
    float baseDamage = 1.0f;
    int headshotDamageBonus = 0;
    float shotPower = 1.0f;
    bool armourPiercing = false;
    float projectileSpeed = 50.0f;
    float warheadRadius = 0.0f;
    // Trigger.
    TriggerType triggerType = TriggerType::TriggerPressedAndHeld;
    bool ignoreFireIntervalOnTriggerPressed = false;
    float bulletsPerSecond = 10.0f;
    // Ammunition.
    int ammoMax = 30;
    bool infiniteAmmo = false;
    float reloadSpeed = 1.0f;
    ReloadType reloadType = ReloadType::Clip;
    bool automatic = false;
    bool reloadWarning = true;
    // Shot flags.
    bool hurtsFriendly = true;
    bool homing = false;
    // Aiming, read by the hero.
    bool foreshortenAiming = false;
    float autoAimScalar = 1.0f;
    float autoAimAddition = 0.0f;
    float ScopeZoom = 1.0f;
    float ScopeTime = 1.0f;
    bool ScopeCanMove = true;
    bool instantDescope = false;
    bool heroTime = false;
    bool adjustAimAngle = false;
    bool lookAtTarget = true;
    // Warm-up.
    bool requiresWarmUp = false;
    float warmUpDuration = 0.0f;
    float coolDownDuration = 0.0f;
    bool completeCooldownOnReload = false;
    engine::Ref<engine::Object> warmUpSound;
    engine::AnimationCurve warmUpPitch;
    engine::AnimationCurve warmUpVolume;
    // Reload animation, read by the hero.
    engine::Ref<engine::AnimationClip> reloadAnimation;
    // Seconds of game time between a shot and its launch.
    float projectileLaunchDelay = 0.0f;
    // Recoil.
    float heroAnimationRecoilScalar = 1.0f;
    float recoilPercentPerBullet = 0.2f;
    float recoilRecoveryRate = 3.0f;
    engine::AnimationCurve recoilX;
    engine::AnimationCurve recoilY;
    float recoilInertia = 0.2f;
    float recoilScalar = 1.0f;
    // Burst.
    int burst = 1;
    float burstShotInterval = 0.0f;
    engine::AnimationCurve burstRecoilX;
    engine::AnimationCurve burstRecoilY;
    // x yaw, y pitch, in degrees.
    std::vector<engine::Vector2> burstPattern;
    bool burstConsumesAmmo = false;
    bool spawnEffectsForEachPalletInBurst = false;
    // Shot parts.
    engine::Ref<Projectile> projectile;
    engine::Ref<Warhead> warhead;
    engine::Ref<engine::GameObject> warheadImpactEffect;
    float impactForce = 10.0f;
    ImpactType impactType = ImpactType::Bullet;
    // Hero and hands.
    HeroWeaponAnimationType heroWeaponAnimationType = HeroWeaponAnimationType::Gun;
    TriggerActivationType triggerActivationType = TriggerActivationType::OneHanded;
    engine::Ref<engine::Transform> primaryAttachment;
    engine::Ref<engine::Transform> secondaryAttachment;
    engine::Ref<engine::Transform> dualPrimaryAttachment;
    engine::Ref<engine::Transform> dualSecondaryAttachment;
    std::vector<AttachTransform> attachments;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    // Visibility.
    engine::Ref<engine::GameObject> hideWhenEmpty;
    engine::Ref<engine::GameObject> showWhenAiming;
    engine::Ref<engine::GameObject> hideWhenAiming;
    bool enableMirror = false;
    // Muzzle.
    engine::Ref<engine::Transform> muzzel;
    engine::Ref<engine::Transform> dualMuzzel;
    engine::Ref<engine::GameObject> fireEffect;
    engine::Ref<SharedParticleEmitter> fireParticles;
    engine::Ref<SharedParticleEmitter> dualFireParticles;
    engine::Ref<engine::Texture> muzzleFlashHeroLight;
    // Sounds: a bare clip or a sound definition.
    engine::Ref<engine::Object> prefire;
    engine::Ref<engine::Object> fire;
    engine::Ref<engine::Object> dryFire;
    engine::Ref<engine::Object> reload;
    // Menu display.
    engine::Vector3 uiPositionOffset;
    engine::Vector3 uiRotationOffset;
    engine::Vector3 uiScale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Mesh> uiMesh;
    bool drawDebugRay = false;

    static int staticSprayID;

    // Run-time state.
    float fireInterval = 0.2f;
    int ammo = 0;
    int shotIndex = 0;
    int globalRoundIndex = 0;
    int sustainedFireCount = 0;
    float lastFiredTime = 0.0f;
    float warmUp = 0.0f;
    float recoil = 0.0f;
    float MaxRecoil = 0.0f;
    float inverseRecoilInertia = 1.0f;
    float shotRecoilX = 0.0f;
    float shotRecoilY = 0.0f;
    int sprayId = 0;
    int sprayProjectileIndex = 0;
    std::vector<float> launchProjectileTimes;
    std::vector<WeaponProjectileInfo> launchProjectiles;
    WeaponProjectileInfo projectileInfo;
    std::vector<engine::Ref<engine::Transform>> muzzles;
    std::vector<engine::Ref<engine::Transform>> weaponTransforms;
    engine::Ref<SoundEffectInstance> warmUpSource;
    engine::Ref<engine::GameObject> effectInstance;
    int dryFireCount = 0;
    bool reloading = false;
    bool hidden = false;

private:
    bool FireIntervalElapsed() const;
    void WarmUp();
    void Cooldown();
    void WarmUpChanged(float percent);
    void AttemptFire(const engine::Ray& aimRay, const TargetingInfo& targetingInfo);
    void DoDryFire();
    void Fire(const engine::Ray& aimRay, TargetingInfo targetingInfo, int burstIndex, int burstTotal);
    engine::Task BurstTask(engine::Ray aimRay, TargetingInfo targetingInfo, int startIndex, int burstTotal);
    engine::Ray ApplyRecoil(const engine::Ray& aimRay, int burstIndex);
    void LaunchProjectile(const WeaponProjectileInfo& record);
    void ShowReloadCallout() const;
    void PlaySound(engine::Object* sound, engine::GameObject* source) const;
    void StartSpray();
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    void AttachPart(engine::Transform* part, engine::Transform* mount) const;

    static constexpr float GlobalRecoilScalar = 0.7f;

    zorvik::TriggerAction triggerAction = zorvik::TriggerAction::Released;
    bool primaryTriggerActive = true;
    bool secondaryTriggerActive = true;
};

}  // namespace zorvik
