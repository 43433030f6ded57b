/*
 * Drives the warning marker of one danger shot from its start on the muzzle to its return to the
 * pool. StartDangerWarning places, sizes and freezes the marker, and StartCharge runs the first
 * part of the clip, at once or when LateUpdate has counted the delay down. SetProjectile then
 * hands the marker over to the flying shot, and LateUpdate keeps its position and clip speed
 * matched to it. The end comes through DestroyMe, when the projectile is destroyed, the camera is
 * gone or the level ends.
 */
#include "missions/DangerShotWarning.h"

#include "audiofx/SoundEffectDefinition.h"
#include "audiofx/SoundEffectManager.h"
#include "combat/Projectile.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DangerShotWarning> registration{"DangerShotWarning", [](auto& c) {
    c.Method("OnEndOfLevelAutoPool", &DangerShotWarning::OnEndOfLevelAutoPool);
}};

constexpr float kShortestTime = 0.01f;
// Depth scale of a marker that faces the camera; one that targets the hero is scaled evenly on all
// axes.
constexpr float kFlatDepth = 0.3f;

// Seconds of clip over seconds of game time, or 1 when the time is too short to divide by.
float SpeedFor(const float clipSeconds, const float gameSeconds) {
    return gameSeconds > kShortestTime ? clipSeconds / gameSeconds : 1.0f;
}
}  // namespace

void DangerShotWarning::Awake() {
    if (const engine::AnimationClip* clip = animationClip.Get()) animationLength = clip->GetLength();
}

void DangerShotWarning::StartDangerWarning(engine::Transform* muzzel, const float timeTillLaunch, const float delay) {
    const HeroCamera* rig = HeroCamera::Instance();
    cam = rig ? rig->cameraNode.Get() : nullptr;
    // The object is reused from the pool, so the mark of its last use has to go, or LateUpdate and
    // DestroyMe would return at once.
    destroyed = false;
    if (disableInScreenshotMode && DebugTarloZorvik::ScreenshotMode())
        SceneObjectExtensions::SetLayerRecursively(GetGameObject(), LayerManager::GetDisabledLayer());
    // The position comes before Face, which for targetHero works out the direction from it.
    SetFollowTransform(muzzel);
    // Speed 0 holds the first frame until StartCharge runs.
    PlayAt(0.0f, 0.0f);

    const engine::Camera* view = cam.Get();
    const engine::Vector3 muzzlePosition = muzzel ? muzzel->GetPosition() : GetTransform()->GetPosition();
    const float distance = view ? (muzzlePosition - view->GetTransform()->GetPosition()).Magnitude() : baseScaleDistance;
    // Size grows in line with distance, so the marker looks about equally large from near and far.
    // At 25 units 25 * 0.04 / 100 is 0.01, and the Lerp gives about 1.01; at 50 units it gives
    // about 2.01.
    const float size = engine::Mathf::Lerp(0.01f, 100.0f, engine::Mathf::Clamp01(distance * inverseBaseScaleDistance / 100.0f));
    Face();
    GetTransform()->SetLocalScale(targetHero ? engine::Vector3(size, size, size) : engine::Vector3(size, size, kFlatDepth));

    chargeDelay = delay;
    timeUntilLaunch = timeTillLaunch;
    if (delay <= 0.0f) StartCharge();
}

void DangerShotWarning::StartCharge() {
    // A negative value ends the countdown in LateUpdate, so the charge is not started again.
    chargeDelay = -1.0f;
    if (charge) SoundEffectManager::PlayUISound(charge.Get(), nullptr);
    // The first chargeTime seconds of the clip are stretched over the time until launch: 0.8 s of
    // clip over 1.6 s plays at speed 0.5.
    PlayAt(0.0f, timeUntilLaunch > kShortestTime ? chargeTime / timeUntilLaunch : 1.0f);
    timePlayed = 0.0f;
}

void DangerShotWarning::SetProjectile(Projectile* newProjectile) {
    if (!newProjectile) return;
    projectile = newProjectile;
    newProjectile->onDestroy.Add(this, &DangerShotWarning::OnProjectileDestroyed);
    if (launch) SoundEffectManager::PlayUISound(launch.Get(), nullptr);
    SetFollowTransform(newProjectile->lerpPosition ? newProjectile->lerpPosition.Get() : newProjectile->GetTransform());
    // What is left of the clip after the charge has to last until the interception. With a clip of
    // 2 s, a charge of 0.8 s and 0.6 s of flight, 1.2 / 0.6 gives speed 2, starting at normalised
    // position 0.4. A clip shorter than the charge leaves 0 and stands still.
    const float speed = SpeedFor(std::max(0.0f, animationLength - chargeTime), newProjectile->GetInterceptionTime());
    PlayAt(animationLength > 0.0f ? chargeTime / animationLength : 0.0f, speed);
    timePlayed = 0.0f;
}

void DangerShotWarning::SetFollowTransform(engine::Transform* follow) {
    followTransform = follow;
    if (follow) GetTransform()->SetPosition(follow->GetPosition());
}

void DangerShotWarning::Face() {
    const engine::Camera* view = cam.Get();
    engine::Vector3 forward = view ? view->GetTransform()->Forward() : GetTransform()->Forward();
    // Towards the hero, forward points from the hero's aim position to the marker. A zero vector
    // has no direction, so the old rotation then stays.
    if (targetHero)
        if (const Hero* hero = Hero::GetHero()) forward = (GetTransform()->GetPosition() - hero->EnemyAimPosition()).Normalized();
    if (forward.SqrMagnitude() > 0.0f) GetTransform()->SetRotation(engine::Quaternion::LookRotation(forward));
}

void DangerShotWarning::PlayAt(const float normalizedTime, const float speed) {
    engine::Animator* machine = animator.Get();
    const engine::AnimationClip* clip = animationClip.Get();
    if (!machine || !clip) return;
    machine->speed = speed;
    machine->Play(clip->GetName(), 0, normalizedTime);
    // A zero-length update applies the new pose at once without moving the clip on.
    machine->Update(0.0f);
}

void DangerShotWarning::LateUpdate() {
    if (destroyed) return;
    if (!cam) {
        DestroyMe();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (chargeDelay > 0.0f) {
        chargeDelay -= dt;
        if (chargeDelay <= 0.0f) StartCharge();
    }
    if (const engine::Transform* follow = followTransform.Get()) {
        GetTransform()->SetPosition(follow->GetPosition());
        Face();
    }
    if (Projectile* flying = projectile.Get()) {
        const engine::Animator* machine = animator.Get();
        // Counts clip seconds, not game seconds, hence the factor of the speed set on the previous
        // frame. The interception time can change in flight, so the speed is worked out anew each
        // frame: with 0.3 s played of the 2 s clip, 0.9 s are left, and 0.45 s to impact gives
        // speed 2.
        timePlayed += dt * (machine ? machine->speed : 1.0f);
        const float speed = SpeedFor(std::max(0.0f, animationLength - (chargeTime + timePlayed)), flying->GetInterceptionTime());
        PlayAt(animationLength > 0.0f ? (chargeTime + timePlayed) / animationLength : 0.0f, speed);
    }
}

void DangerShotWarning::OnProjectileDestroyed(Projectile& /*destroyedProjectile*/) { DestroyMe(); }

// Reached from both DestroyMe and OnDisable. The references are reset, so a second run finds no
// projectile to unsubscribe from.
void DangerShotWarning::Release() {
    StopAllTasks();
    if (Projectile* flying = projectile.Get()) flying->onDestroy.Remove(this, &DangerShotWarning::OnProjectileDestroyed);
    projectile.Reset();
    followTransform.Reset();
}

void DangerShotWarning::DestroyMe() {
    if (destroyed) return;
    // Set before the object goes back, so a further call during the return ends at the check
    // above.
    destroyed = true;
    Release();
    ObjectPoolManager::DestroyPooled(GetGameObject());
}

void DangerShotWarning::OnDisable() { Release(); }

}  // namespace zorvik
