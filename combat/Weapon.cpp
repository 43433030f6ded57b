#include "combat/Weapon.h"

#include <algorithm>
#include <cmath>

#include "audiofx/PerlinNoise.h"
#include "audiofx/SharedParticleEmitter.h"
#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectInstance.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/Projectile.h"
#include "combat/Warhead.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/RecycleObject.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "missions/Objective.h"
#include "screens/ActionCallout.h"

namespace zorvik {

int Weapon::staticSprayID = 0;

namespace {
const engine::ClassRegistration<Weapon> registration{"Weapon"};
const engine::Statics::Registration reset{"Weapon", [] { Weapon::staticSprayID = 0; }};

constexpr int kMaxPreAllocatedProjectiles = 20;
constexpr int kPreAllocatedFireEffects = 5;
// Shots at targets this near fly at the base speed, this far or farther at double speed.
constexpr float kNearSpeedDistance = 20.0f;
constexpr float kFarSpeedDistance = 70.0f;
}  // namespace

Weapon::Weapon(const Weapon& other)
    : Behaviour(other),
      weaponId(other.weaponId),
      baseDamage(other.baseDamage),
      headshotDamageBonus(other.headshotDamageBonus),
      shotPower(other.shotPower),
      armourPiercing(other.armourPiercing),
      projectileSpeed(other.projectileSpeed),
      warheadRadius(other.warheadRadius),
      triggerType(other.triggerType),
      ignoreFireIntervalOnTriggerPressed(other.ignoreFireIntervalOnTriggerPressed),
      bulletsPerSecond(other.bulletsPerSecond),
      ammoMax(other.ammoMax),
      infiniteAmmo(other.infiniteAmmo),
      reloadSpeed(other.reloadSpeed),
      reloadType(other.reloadType),
      automatic(other.automatic),
      reloadWarning(other.reloadWarning),
      hurtsFriendly(other.hurtsFriendly),
      homing(other.homing),
      foreshortenAiming(other.foreshortenAiming),
      autoAimScalar(other.autoAimScalar),
      autoAimAddition(other.autoAimAddition),
      ScopeZoom(other.ScopeZoom),
      ScopeTime(other.ScopeTime),
      ScopeCanMove(other.ScopeCanMove),
      instantDescope(other.instantDescope),
      heroTime(other.heroTime),
      adjustAimAngle(other.adjustAimAngle),
      lookAtTarget(other.lookAtTarget),
      requiresWarmUp(other.requiresWarmUp),
      warmUpDuration(other.warmUpDuration),
      coolDownDuration(other.coolDownDuration),
      completeCooldownOnReload(other.completeCooldownOnReload),
      warmUpSound(other.warmUpSound),
      warmUpPitch(other.warmUpPitch),
      warmUpVolume(other.warmUpVolume),
      reloadAnimation(other.reloadAnimation),
      projectileLaunchDelay(other.projectileLaunchDelay),
      heroAnimationRecoilScalar(other.heroAnimationRecoilScalar),
      recoilPercentPerBullet(other.recoilPercentPerBullet),
      recoilRecoveryRate(other.recoilRecoveryRate),
      recoilX(other.recoilX),
      recoilY(other.recoilY),
      recoilInertia(other.recoilInertia),
      recoilScalar(other.recoilScalar),
      burst(other.burst),
      burstShotInterval(other.burstShotInterval),
      burstRecoilX(other.burstRecoilX),
      burstRecoilY(other.burstRecoilY),
      burstPattern(other.burstPattern),
      burstConsumesAmmo(other.burstConsumesAmmo),
      spawnEffectsForEachPalletInBurst(other.spawnEffectsForEachPalletInBurst),
      projectile(other.projectile),
      warhead(other.warhead),
      warheadImpactEffect(other.warheadImpactEffect),
      impactForce(other.impactForce),
      impactType(other.impactType),
      heroWeaponAnimationType(other.heroWeaponAnimationType),
      triggerActivationType(other.triggerActivationType),
      primaryAttachment(other.primaryAttachment),
      secondaryAttachment(other.secondaryAttachment),
      dualPrimaryAttachment(other.dualPrimaryAttachment),
      dualSecondaryAttachment(other.dualSecondaryAttachment),
      attachments(other.attachments),
      renderers(other.renderers),
      hideWhenEmpty(other.hideWhenEmpty),
      showWhenAiming(other.showWhenAiming),
      hideWhenAiming(other.hideWhenAiming),
      enableMirror(other.enableMirror),
      muzzel(other.muzzel),
      dualMuzzel(other.dualMuzzel),
      fireEffect(other.fireEffect),
      fireParticles(other.fireParticles),
      dualFireParticles(other.dualFireParticles),
      muzzleFlashHeroLight(other.muzzleFlashHeroLight),
      prefire(other.prefire),
      fire(other.fire),
      dryFire(other.dryFire),
      reload(other.reload),
      uiPositionOffset(other.uiPositionOffset),
      uiRotationOffset(other.uiRotationOffset),
      uiScale(other.uiScale),
      uiMesh(other.uiMesh),
      drawDebugRay(other.drawDebugRay),
      hidden(other.hidden) {}

// ---- set-up

void Weapon::Awake() {
    if (engine::GameObject* projectileTemplate = projectile ? projectile->GetGameObject() : nullptr)
        ObjectPoolManager::PreAllocatePool(projectileTemplate, std::min(kMaxPreAllocatedProjectiles, ammoMax), false);
    if (fireEffect) ObjectPoolManager::PreAllocatePool(fireEffect.Get(), kPreAllocatedFireEffects, false);
    if (bulletsPerSecond == 0.0f) bulletsPerSecond = 1.0f;
    fireInterval = 1.0f / bulletsPerSecond;
    Reloading(false);
    inverseRecoilInertia = 1.0f / recoilInertia;
    weaponTransforms.clear();
    for (engine::Transform* t : GetGameObject()->GetComponentsInChildren<engine::Transform>(true))
        weaponTransforms.emplace_back(t);
    if (hidden) Show();
    hidden = false;
    sustainedFireCount = 0;
    warmUp = 0.0f;
    ammo = ammoMax;
    SetActive(showWhenAiming, false);
    SetActive(hideWhenAiming, true);
    triggerAction = zorvik::TriggerAction::Released;
    primaryTriggerActive = true;
    secondaryTriggerActive = true;
    MaxRecoil = std::max(SceneObjectExtensions::Duration(recoilX), SceneObjectExtensions::Duration(recoilY)) + fireInterval;

    projectileInfo.warhead = warhead;
    projectileInfo.warheadImpactEffect = warheadImpactEffect;
    projectileInfo.radius = warheadRadius;
    projectileInfo.shotPower = static_cast<int32_t>(shotPower);
    projectileInfo.armourPiercing = armourPiercing;
    projectileInfo.impactForce = impactForce;
    projectileInfo.impactType = impactType;
    projectileInfo.weaponId = weaponId;
    projectileInfo.isSeeker = homing;
    projectileInfo.hurtsFriendly = hurtsFriendly;
    projectileInfo.headshotDamageBonus = static_cast<float>(headshotDamageBonus);
    projectileInfo.projectileTemplate = projectile;
    projectileInfo.damage = baseDamage;
}

void Weapon::OnDestroy() {
    if (SoundEffectInstance* voice = warmUpSource.Get()) {
        voice->Stop();
        voice->Release();
    }
    warmUpSource.Reset();
}

// ---- clocks and queries

float Weapon::FireTime() {
    return static_cast<float>((engine::Time::RealTime() + engine::Time::GameTime()) * 0.5);
}

bool Weapon::FireIntervalElapsed() const {
    if (sustainedFireCount == 0) return true;
    const bool bothHands = primaryTriggerActive && secondaryTriggerActive;
    const float interval =
        triggerActivationType == TriggerActivationType::DualWield && !bothHands ? fireInterval * 2.0f : fireInterval;
    return FireTime() - lastFiredTime >= interval;
}

bool Weapon::Bursting() {
    Muzzel();
    return burst > static_cast<int>(muzzles.size());
}

bool Weapon::IgnoreFireIntervalOnTriggerPressed() { return ignoreFireIntervalOnTriggerPressed && !Bursting(); }

bool Weapon::HasWarmedUp() const { return warmUpDuration == 0.0f || warmUp >= 1.0f || !requiresWarmUp; }

float Weapon::GetWarmupPercent() const { return warmUpDuration == 0.0f ? 1.0f : warmUp; }

bool Weapon::WillFire(zorvik::TriggerAction action) {
    switch (triggerType) {
        case TriggerType::TriggerPressedAndHeld:
            if (!FireIntervalElapsed() && !(action == zorvik::TriggerAction::Pressed && IgnoreFireIntervalOnTriggerPressed()))
                return false;
            break;
        case TriggerType::TriggerPressed:
            if (action != zorvik::TriggerAction::Pressed) return false;
            break;
        case TriggerType::TriggerReleased:
            if (action != zorvik::TriggerAction::Released) return false;
            break;
    }
    return HasWarmedUp();
}

bool Weapon::CanAim() { return !(triggerType == TriggerType::TriggerReleased && !FireIntervalElapsed() && HasAmmo()); }

engine::Transform* Weapon::Muzzel() {
    muzzles.clear();
    if (muzzel && primaryTriggerActive) muzzles.push_back(muzzel);
    if (dualMuzzel && secondaryTriggerActive) muzzles.push_back(dualMuzzel);
    if (muzzles.empty()) return muzzel.Get();
    return muzzles[static_cast<size_t>(shotIndex) % muzzles.size()].Get();
}

SharedParticleEmitter* Weapon::FireParticles() const {
    if (!dualFireParticles || !secondaryTriggerActive) return fireParticles.Get();
    if (!primaryTriggerActive) return dualFireParticles.Get();
    return (ammoMax - ammo) % 2 != 0 ? dualFireParticles.Get() : fireParticles.Get();
}

// ---- warm-up

void Weapon::WarmUp() {
    warmUp = warmUpDuration == 0.0f ? 1.0f
                                    : engine::Mathf::Clamp(warmUp + engine::Time::DeltaTime() / warmUpDuration, 0.0f, 1.0f);
    WarmUpChanged(GetWarmupPercent());
}

void Weapon::Cooldown() {
    warmUp = coolDownDuration == 0.0f
                 ? 0.0f
                 : engine::Mathf::Clamp(warmUp - engine::Time::DeltaTime() / coolDownDuration, 0.0f, 1.0f);
    WarmUpChanged(GetWarmupPercent());
}

void Weapon::WarmUpChanged(float percent) {
    if (warmUpSound) {
        if (percent > 0.0f && !warmUpSource) {
            auto* definition = dynamic_cast<SoundEffectDefinition*>(warmUpSound.Get());
            SoundEffectInstance* voice = definition ? SoundEffectManager::Play(definition, GetGameObject(), 0.0f, 0)
                                                    : SoundEffectManager::Play(warmUpSound.Get(), GetGameObject());
            if (voice) {
                voice->Reserve();
                if (engine::AudioSource* source = voice->AudioSource()) source->loop = true;
                warmUpSource = voice;
            }
        } else if (percent <= 0.0f && warmUpSource) {
            warmUpSource->Stop();
            warmUpSource->Release();
            warmUpSource.Reset();
        }
        if (SoundEffectInstance* voice = warmUpSource.Get()) {
            voice->Pitch(warmUpPitch.Evaluate(SceneObjectExtensions::Duration(warmUpPitch) * percent));
            voice->Volume(warmUpVolume.Evaluate(SceneObjectExtensions::Duration(warmUpVolume) * percent));
        }
    }
    onWarmUpChanged.Raise(percent);
}

// ---- trigger

void Weapon::StartSpray() {
    sprayId = ++staticSprayID;
    sprayProjectileIndex = 0;
}

void Weapon::OnTriggerPressed(const engine::Ray& aimRay, const TargetingInfo& targetingInfo) {
    if (ammo < 1 && !infiniteAmmo && reloadWarning) ShowReloadCallout();
    const bool keepsSpray = triggerType == TriggerType::TriggerPressedAndHeld && ignoreFireIntervalOnTriggerPressed &&
                            !Bursting() && !FireIntervalElapsed();
    if (!keepsSpray) StartSpray();
    triggerAction = zorvik::TriggerAction::Pressed;
    WarmUp();
    if ((triggerType == TriggerType::TriggerPressedAndHeld || triggerType == TriggerType::TriggerPressed) &&
        (FireIntervalElapsed() || IgnoreFireIntervalOnTriggerPressed()))
        AttemptFire(aimRay, targetingInfo);
    PlaySound(prefire.Get(), GetGameObject());
    SetActive(showWhenAiming, true);
    SetActive(hideWhenAiming, false);
    onTriggerPressed.Raise(aimRay, targetingInfo);
}

void Weapon::OnTriggerHeld(const engine::Ray& aimRay, const TargetingInfo& targetingInfo) {
    triggerAction = zorvik::TriggerAction::Held;
    WarmUp();
    if (triggerType == TriggerType::TriggerPressedAndHeld && FireIntervalElapsed()) AttemptFire(aimRay, targetingInfo);
    onTriggerHeld.Raise(aimRay, targetingInfo);
}

void Weapon::OnTriggerReleased(const engine::Ray& aimRay, const TargetingInfo& targetingInfo) {
    WarmUp();
    triggerAction = zorvik::TriggerAction::Released;
    if (triggerType == TriggerType::TriggerReleased && (FireIntervalElapsed() || IgnoreFireIntervalOnTriggerPressed()))
        AttemptFire(aimRay, targetingInfo);
    SetActive(showWhenAiming, false);
    SetActive(hideWhenAiming, true);
    if (triggerType == TriggerType::TriggerPressed) SetActive(hideWhenEmpty, true);
    Cooldown();
    onTriggerReleased.Raise(aimRay, targetingInfo);
}

void Weapon::OnTriggerIdle() { Cooldown(); }

void Weapon::OnCancelTrigger() {
    triggerAction = zorvik::TriggerAction::Released;
    SetActive(showWhenAiming, false);
    SetActive(hideWhenAiming, true);
    onTriggerCanceled.Raise();
}

// ---- firing

void Weapon::AttemptFire(const engine::Ray& aimRay, const TargetingInfo& targetingInfo) {
    if (warmUpDuration != 0.0f && warmUp < 1.0f && requiresWarmUp) return;
    if (ammo < 1 && !infiniteAmmo) {
        DoDryFire();
        return;
    }
    dryFireCount = 0;
    lastFiredTime = FireTime();
    ++sustainedFireCount;
    Fire(aimRay, targetingInfo, 0, burst);
}

void Weapon::DoDryFire() {
    ++dryFireCount;
    if (reloadWarning) ShowReloadCallout();
    lastFiredTime = FireTime();
    PlaySound(dryFire.Get(), GetGameObject());
    onDryFire.Raise();
}

void Weapon::Fire(const engine::Ray& aimRay, TargetingInfo targetingInfo, int burstIndex, int burstTotal) {
    const bool consumesAmmo = burstIndex == 0 || burstConsumesAmmo;
    if (!infiniteAmmo && ammo < 1 && consumesAmmo) return;
    if (!projectile) return;
    if (consumesAmmo) {
        ++globalRoundIndex;
        if (!infiniteAmmo) {
            --ammo;
            if (triggerActivationType == TriggerActivationType::DualWield &&
                !(primaryTriggerActive && secondaryTriggerActive))
                --ammo;
            // A one-hand dual shot from the last round takes no second one it does not have.
            ammo = std::max(ammo, 0);
        }
    }
    const engine::Ray shotRay = ApplyRecoil(aimRay, burstIndex);
    const float aimDistance = engine::Vector3::Distance(aimRay.origin, targetingInfo.GetTargetingPosition(0.0f));
    targetingInfo = targetingInfo.MoveTargetingPoint(shotRay.GetPoint(aimDistance));
    recoil += recoilPercentPerBullet * MaxRecoil;
    if (burstIndex == 0) ++shotIndex;

    engine::Transform* muzzle = Muzzel();
    projectileInfo.Initialise();
    projectileInfo.targetingInfo = targetingInfo;
    projectileInfo.muzzel = muzzle;
    projectileInfo.launchPosition = muzzle ? muzzle->GetPosition() : GetTransform()->GetPosition();
    projectileInfo.sprayId = sprayId;
    projectileInfo.roundIndex = globalRoundIndex;
    projectileInfo.palletIndex = burstIndex;
    const float targetDistance =
        engine::Vector3::Distance(targetingInfo.GetTargetingPosition(0.0f), projectileInfo.launchPosition);
    projectileInfo.speed =
        projectileSpeed *
        engine::Mathf::Lerp(1.0f, 2.0f, engine::Mathf::InverseLerp(kNearSpeedDistance, kFarSpeedDistance, targetDistance));
    projectileInfo.shotRay = shotRay;
    projectileInfo.sprayProjectileIndex = sprayProjectileIndex++;
    launchProjectileTimes.push_back(static_cast<float>(engine::Time::GameTime()) + projectileLaunchDelay);
    launchProjectiles.push_back(projectileInfo);
    onFire.Raise();

    if (burstIndex + 1 < burstTotal) {
        if (burstShotInterval > 0.0f) {
            if (burstIndex == 0) StartTask(BurstTask(aimRay, targetingInfo, 1, burstTotal));
        } else {
            Fire(aimRay, targetingInfo, burstIndex + 1, burstTotal);
        }
    }
    if (ammo <= 0) Objective::TriggerObjectiveEvent("WeaponClipEmpty", 1.0f);
}

engine::Task Weapon::BurstTask(engine::Ray aimRay, TargetingInfo targetingInfo, int startIndex, int burstTotal) {
    for (int index = startIndex; index < burstTotal; ++index) {
        float elapsed = 0.0f;
        while (true) {
            elapsed += engine::Time::DeltaTime();
            if (elapsed >= burstShotInterval) break;
            co_await engine::NextFrame{};
        }
        Fire(aimRay, targetingInfo, index, burstTotal);
        if (index + 1 < burstTotal) co_await engine::NextFrame{};
    }
}

engine::Ray Weapon::ApplyRecoil(const engine::Ray& aimRay, int burstIndex) {
    if (burstIndex == 0) {
        shotRecoilX = recoilX.Evaluate(recoil);
        shotRecoilY = recoilY.Evaluate(recoil);
    }
    const engine::Vector3 noise =
        PerlinNoise::NoiseVector2D(static_cast<float>(engine::Time::GameTime()) * inverseRecoilInertia);
    const engine::Vector2 pattern =
        burstPattern.empty() ? engine::Vector2() : burstPattern[static_cast<size_t>(burstIndex) % burstPattern.size()];
    float pitch = shotRecoilY * recoilScalar * (noise.y - 0.5f) * -2.0f + pattern.y;
    float yaw = shotRecoilX * recoilScalar * (noise.x - 0.5f) * -2.0f + pattern.x;
    if (burstIndex > 0) {
        const float spreadX = burstRecoilX.Evaluate(static_cast<float>(burstIndex)) * recoilScalar;
        yaw += engine::Random::Range(-spreadX, spreadX);
        const float spreadY = burstRecoilY.Evaluate(static_cast<float>(burstIndex)) * recoilScalar;
        pitch += engine::Random::Range(-spreadY, spreadY);
    }
    const engine::Quaternion look = engine::Quaternion::LookRotation(aimRay.direction);
    const engine::Quaternion bend =
        engine::Quaternion::Euler(-pitch * GlobalRecoilScalar, yaw * GlobalRecoilScalar, 0.0f);
    return engine::Ray(aimRay.origin, (look * bend) * engine::Vector3::Forward());
}

// ---- after the owner's frame

void Weapon::WeaponLateUpdate() {
    if (triggerAction == zorvik::TriggerAction::Released)
        recoil = engine::Mathf::Clamp(recoil - engine::Time::DeltaTime() * recoilRecoveryRate, 0.0f, MaxRecoil);
    const float now = static_cast<float>(engine::Time::GameTime());
    size_t index = 0;
    while (index < launchProjectileTimes.size()) {
        if (launchProjectileTimes[index] < now) {
            const WeaponProjectileInfo record = launchProjectiles[index];
            launchProjectileTimes.erase(launchProjectileTimes.begin() + static_cast<std::ptrdiff_t>(index));
            launchProjectiles.erase(launchProjectiles.begin() + static_cast<std::ptrdiff_t>(index));
            LaunchProjectile(record);
        } else {
            ++index;
        }
    }
    onLateUpdate.Raise();
}

void Weapon::LaunchProjectile(const WeaponProjectileInfo& record) {
    onPreLaunchedProjectile.Raise(record);
    if (record.palletIndex == 0 || spawnEffectsForEachPalletInBurst) {
        if ((ammo < 1 && !infiniteAmmo) ||
            (triggerType == TriggerType::TriggerPressed && triggerAction != zorvik::TriggerAction::Released))
            SetActive(hideWhenEmpty, false);
        if (fireEffect) {
            engine::Transform* muzzle = Muzzel();
            const engine::Vector3 from = record.muzzel ? record.muzzel->GetPosition() : record.launchPosition;
            const engine::Vector3 toAim = record.targetingInfo.GetTargetingPosition(0.0f) - from;
            const engine::Quaternion rotation =
                toAim.SqrMagnitude() > 0.0f ? engine::Quaternion::LookRotation(toAim) : engine::Quaternion::Identity();
            const engine::Vector3 at = muzzle ? muzzle->GetPosition() : from;
            effectInstance = ObjectPoolManager::InstantiatePooled(fireEffect.Get(), at, rotation);
        }
        if (SharedParticleEmitter* emitter = FireParticles()) emitter->Emit();
        PlaySound(fire.Get(), GetGameObject());
        Objective::TriggerObjectiveEvent("ShotFired", 1.0f);
    }
    const engine::Transform* muzzle = record.muzzel.Get();
    const engine::Vector3 position = muzzle ? muzzle->GetPosition() : record.launchPosition;
    const engine::Quaternion rotation = muzzle ? muzzle->GetRotation() : engine::Quaternion::Identity();
    Projectile* launched = ObjectPoolManager::InstantiatePooled(projectile.Get(), position, rotation);
    // Without a pool manager the shot is dropped after its muzzle effects.
    if (!launched) return;
    launched->Launched(record);
    onProjectileLaunched.Raise(launched);
}

void Weapon::HideMuzzleEffect() {
    engine::GameObject* effect = effectInstance.Get();
    effectInstance.Reset();
    if (!effect) return;
    if (RecycleObject* recycle = effect->GetComponent<RecycleObject>())
        recycle->Recycle();
    else
        ObjectPoolManager::DestroyPooled(effect);
}

// ---- reload

void Weapon::Reloading(bool value) {
    if (reloading == value) return;
    reloading = value;
    onReloadingChanged.Raise();
}

void Weapon::StartReload() { Reloading(true); }

void Weapon::CancelReload() { Reloading(false); }

void Weapon::EndReload() {
    engine::Transform* muzzle = Muzzel();
    PlaySound(reload.Get(), muzzle ? muzzle->GetGameObject() : GetGameObject());
    Reloading(false);
    sustainedFireCount = 0;
    if (completeCooldownOnReload) warmUp = 0.0f;
    if (reloadType == ReloadType::Clip)
        ammo = ammoMax;
    else
        ammo = std::clamp(ammo + 1, 0, ammoMax);
    recoil = 0.0f;
    SetActive(hideWhenEmpty, true);
    onReloadComplete.Raise();
}

// ---- helpers

void Weapon::ShowReloadCallout() const { ActionCallout::DisplayText(ActionCalloutText::Reload, false, 0.0f); }

void Weapon::PlaySound(engine::Object* sound, engine::GameObject* source) const {
    if (!sound) return;
    if (auto* definition = dynamic_cast<SoundEffectDefinition*>(sound))
        SoundEffectManager::Play(definition, source, 0.0f, 0);
    else
        SoundEffectManager::Play(sound, source);
}

void Weapon::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}
}  // namespace zorvik
