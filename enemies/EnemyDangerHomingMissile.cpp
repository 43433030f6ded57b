/*
 * Steers a missile by setting its rigid body's velocity in every fixed step, turning it by a
 * limited angle towards a point ahead of the hero. Launch derives the flight speed, turn rate and
 * collision delay from the distance to the target, and the later steps depend on those values. The
 * frame update handles the screen check, the delayed return to the normal layer and the beeps. The
 * missile ends by reaching the hero, by being shot down through OnImpact, by leaving the screen,
 * or when the hero is gone or out of play.
 */
#include "enemies/EnemyDangerHomingMissile.h"

#include <algorithm>
#include <cmath>

#include "audiofx/SoundEffectManager.h"
#include "combat/ChainReaction.h"
#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "core/runtime/ShaderManager.h"
#include "core/util/CameraExtensions.h"
#include "core/util/ProxyLayerMask.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
using M = EnemyDangerHomingMissile;
// homingRotationSpeed is registered like a tuned field, but a launch that goes ahead replaces it
// with a computed value.
const engine::ClassRegistration<M> registration{"EnemyDangerHomingMissile", [](auto& c) {
    c.Method("OnEndOfLevelAutoPool", &M::OnEndOfLevelAutoPool)
        .Field("speed", &M::speed)
        .Field("checkRange", &M::checkRange)
        .Field("Rigidbody", &M::Rigidbody)
        .Field("sphereCollider", &M::sphereCollider)
        .Field("shootable", &M::shootable)
        .Field("interceptible", &M::interceptible)
        .Field("homingRotationSpeed", &M::homingRotationSpeed)
        .Field("warningBeep", &M::warningBeep)
        .Field("chainReaction", &M::chainReaction)
        .Field("warningBeepInterval", &M::warningBeepInterval)
        .Field("warningBeepIntervalSpeedUpPercent", &M::warningBeepIntervalSpeedUpPercent);
}};

// Degrees to radians, for the turn rate kept in degrees per second.
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kMaximumLead = 1.5f;
// A floor under the shrinking beep interval, so that the beeps cannot run together.
constexpr float kShortestBeepInterval = 0.2f;

float Now() { return static_cast<float>(engine::Time::GameTime()); }
}  // namespace

// Copies the base and the tuned fields only; whatever is not listed starts from its default. A new
// tuned field must be added here to reach the clones.
EnemyDangerHomingMissile::EnemyDangerHomingMissile(const EnemyDangerHomingMissile& other)
    : Projectile(other),
      speed(other.speed),
      checkRange(other.checkRange),
      Rigidbody(other.Rigidbody),
      sphereCollider(other.sphereCollider),
      shootable(other.shootable),
      interceptible(other.interceptible),
      homingRotationSpeed(other.homingRotationSpeed),
      warningBeep(other.warningBeep),
      chainReaction(other.chainReaction),
      warningBeepInterval(other.warningBeepInterval),
      warningBeepIntervalSpeedUpPercent(other.warningBeepIntervalSpeedUpPercent) {}

void EnemyDangerHomingMissile::Awake() {
    propertyBlock = engine::MaterialPropertyBlock();
    onTopRenderer = GetComponentInChildren<engine::Renderer>();
    // Read before any launch changes the layer. Both DetectCollisions and SetRenderDepth take this
    // value as the normal layer.
    defaultLayer = GetGameObject()->GetLayer();
    if (zorvik::Shootable* own = shootable.Get()) own->onImpact.Add(this, &EnemyDangerHomingMissile::OnImpact);
}

void EnemyDangerHomingMissile::OnDestroy() {
    // Takes back the subscription made in Awake, so the shootable does not keep a handler to a
    // destroyed missile.
    if (zorvik::Shootable* own = shootable.Get()) own->onImpact.Remove(this, &EnemyDangerHomingMissile::OnImpact);
    Projectile::OnDestroy();
}

engine::Vector3 EnemyDangerHomingMissile::Velocity() const {
    return Rigidbody ? Rigidbody->GetVelocity() : engine::Vector3::Zero();
}

void EnemyDangerHomingMissile::SetVelocity(const engine::Vector3& velocity) {
    if (engine::Rigidbody* body = Rigidbody.Get()) body->SetVelocity(velocity);
}

void EnemyDangerHomingMissile::OnProjectileLaunched(WeaponProjectileInfo /*newProjectileInfo*/) {
    engine::Rigidbody* body = Rigidbody.Get();
    // A template without a body, a hero or a usable speed cannot fly this shot.
    const char* fault = !body                                     ? "a rigid body"
                        : !Hero::GetHero()                        ? "a hero to fly at"
                        : !(speed > 0.0f && std::isfinite(speed)) ? "a positive speed"
                                                                  : nullptr;
    // Cleared at each launch, so that a missile shot down in an earlier flight can be shot down
    // again.
    shotDown = false;
    if (fault) {
        if (!warnedFault) {
            warnedFault = true;
            engine::Log::Warning(GetGameObject()->GetName() + " has no " + fault + "; the missile is dropped.", GetGameObject());
        }
        DestroyMe();
        return;
    }
    body->SetDetectCollisions(true);
    const HeroCamera* rig = HeroCamera::Instance();
    cam = rig ? rig->aimCamera.Get() : nullptr;
    lastOnScreenCheck = Now();
    ResetWarningBeep();

    const engine::Vector3 position = GetTransform()->GetPosition();
    toTarget = projectileInfo.targetingInfo.GetTargetingPosition(0.0f) - position;
    const float distance = toTarget.Magnitude();
    // Without a muzzle transform the missile's own facing serves as the barrel direction.
    const engine::Transform* barrel = projectileInfo.muzzel.Get();
    engine::Vector3 direction = barrel ? barrel->Forward() : GetTransform()->Forward();
    // Along the barrel, but never aimed lower than the line to the target.
    const engine::Vector3 line = toTarget.Normalized();
    // Only y is raised, so the barrel's sideways heading is kept. Normalising afterwards matters
    // because the vector is multiplied by actualSpeed to give the velocity.
    if (line.y > direction.y) {
        direction.y = line.y;
        direction = direction.Normalized();
    }
    // Far shots fly faster: nothing is added at a distance of 10 and half the speed at 50. At a
    // distance of 30 the bonus is a quarter, so speed 20 becomes 25.
    actualSpeed = speed + engine::Mathf::Lerp(0.0f, speed * 0.5f, engine::Mathf::InverseLerp(10.0f, 50.0f, distance));
    body->SetVelocity(direction * actualSpeed);
    // The facing has to be set before the turn rate is computed, since the angle below is measured
    // from the transform's forward.
    SetForward(direction);
    body->SetAngularVelocity(engine::Vector3::Zero());
    // The turn spread over 40 % of the straight flight; a launch at the aim point has nothing to turn.
    const float turnTime = distance * 0.8f / actualSpeed * 0.5f;
    homingRotationSpeed = turnTime > engine::Vector3::kEpsilon
                              ? engine::Vector3::Angle(GetTransform()->Forward(), toTarget) / turnTime
                              : 0.0f;
    GetGameObject()->SetLayer(LayerManager::enemyBulletTravelLayer);
    // Ten per cent of the straight flight, at most 0.1 s: a distance of 15 at speed 25 gives 0.06
    // s. Until then the missile stays in the travel layer.
    detectCollisionTimer = std::min(0.1f, distance / actualSpeed * 0.1f);
    // Comes after the layer change because the depth scale is chosen from the current layer.
    SetRenderDepth();
}

float EnemyDangerHomingMissile::GetInterceptionTime() {
    const engine::Vector3 position = GetTransform()->GetPosition();
    const engine::Vector3 toAim = projectileInfo.targetingInfo.GetCurrentTargetPosition() - position;
    // Assumes a straight run at the aim point with actualSpeed, whatever way the missile is
    // heading while it turns.
    return projectileInfo.targetingInfo.GetInterceptionTime(position, toAim.Normalized() * actualSpeed, 3);
}

void EnemyDangerHomingMissile::OnProjectileUpdate() {
    UpdateTimedEvents();
    UpdateWarningBeep();
}

void EnemyDangerHomingMissile::UpdateTimedEvents() {
    CheckOnScreen();
    // A negative timer means the layer has already been switched back, so DetectCollisions runs
    // once per launch.
    if (IsDestroyed() || detectCollisionTimer < 0.0f) return;
    detectCollisionTimer -= engine::Time::DeltaTime();
    if (detectCollisionTimer < 0.0f) DetectCollisions();
}

void EnemyDangerHomingMissile::CheckOnScreen() {
    if (Now() - lastOnScreenCheck <= 1.0f) return;
    lastOnScreenCheck = Now();
    const engine::Camera* view = cam.Get();
    // Without a camera the missile is never taken for off screen. Removal here does not set off
    // the warhead.
    if (view && !CameraExtensions::WorldPointInViewport(view, GetTransform()->GetPosition(), {0.1f, 0.1f})) DestroyMe();
}

void EnemyDangerHomingMissile::DetectCollisions() {
    // The layer goes to the object that holds the body, which need not be the one that holds this
    // component.
    engine::GameObject* body = Rigidbody ? Rigidbody->GetGameObject() : GetGameObject();
    body->SetLayer(defaultLayer);
    SetRenderDepth();
}

void EnemyDangerHomingMissile::SetRenderDepth() {
    engine::Renderer* renderer = onTopRenderer.Get();
    if (!renderer) return;
    // The scale is 0.1 in the normal layer and 1 in any other, so it has to be set again after a
    // layer change.
    propertyBlock.SetFloat(ShaderManager::DepthScaleId, GetGameObject()->GetLayer() == defaultLayer ? 0.1f : 1.0f);
    renderer->SetPropertyBlock(propertyBlock);
}

void EnemyDangerHomingMissile::ResetWarningBeep() {
    currentWarningBeepInterval = warningBeepInterval;
    nextWarningBeepTime = Now() + warningBeepInterval;
}

void EnemyDangerHomingMissile::UpdateWarningBeep() {
    if (IsDestroyed() || Now() < nextWarningBeepTime) return;
    // With an interval of 0.5 and a factor of 0.9 the gaps run 0.45, 0.405 and so on, and stop
    // shrinking at 0.2.
    currentWarningBeepInterval = std::max(currentWarningBeepInterval * warningBeepIntervalSpeedUpPercent, kShortestBeepInterval);
    // Counted from the planned time, so a late frame does not delay the beeps after it.
    nextWarningBeepTime += currentWarningBeepInterval;
    if (engine::AudioClip* beep = warningBeep.Get()) SoundEffectManager::PlayUISound(beep);
}

// Does not end the missile or check whether it has ended; the callers follow it with DestroyMe.
void EnemyDangerHomingMissile::DetonateWarhead() {
    if (Warhead* head = projectileInfo.warhead.Get())
        head->Detonate(projectileInfo, GetTransform()->GetPosition(), engine::Quaternion::LookRotation(engine::Vector3::Up()));
}

void EnemyDangerHomingMissile::OnProjectileFixedUpdate() {
    Hero* hero = Hero::GetHero();
    // A hero lost in mid-flight removes the missile without an explosion.
    if (!hero) {
        DestroyMe();
        return;
    }
    const float step = engine::Time::DeltaTime();
    const engine::Vector3 position = GetTransform()->GetPosition();
    toTarget = hero->EnemyAimPosition() - position;
    // Only the hero's horizontal motion is led, by at most 1.5 s.
    const engine::Vector3 heroVelocity = projectileInfo.targetingInfo.GetCurrentTargetVelocity();
    // A hero running at 4 with 2 s to interception is led by 4 * 1.5 = 6, because the time is
    // capped. Vertical speed is left out, so a jump does not pull the lead up or down.
    toTarget += engine::Vector3(heroVelocity.x, 0.0f, heroVelocity.z) * std::min(GetInterceptionTime(), kMaximumLead);

    // The missile explodes where it is, and this step does not hit the hero directly.
    if (hero->NonInteractable || hero->GamePlayState() == HeroGamePlayState::Podium) {
        DetonateWarhead();
        DestroyMe();
        return;
    }

    const float distance = toTarget.Magnitude();
    // The scale grows with distance: 1.2 at baseScaleDistance and 1.4 at twice that. The distance
    // is taken to the led point, not to the hero's present position.
    const float size = std::max(1.0f, engine::Mathf::LerpUnclamped(1.0f, 1.2f, distance / baseScaleDistance));
    GetTransform()->SetLocalScale(engine::Vector3::One() * size);
    // A moving hero doubles the turn rate.
    const float turnRate = hero->Speed() > 0.0f ? homingRotationSpeed * 2.0f : homingRotationSpeed;
    // RotateTowards takes radians, hence the conversion: 50 degrees per second over 0.02 s turns
    // by 1 degree. The last argument allows no change of length, and the next line brings the
    // speed back to actualSpeed, whatever a collision has done to it.
    const engine::Vector3 turned = engine::Vector3::RotateTowards(Velocity(), toTarget, turnRate * kDegreesToRadians * step, 0.0f);
    const engine::Vector3 velocity = turned.Normalized() * actualSpeed;
    SetVelocity(velocity);
    // A zero velocity has no direction to face, so the old facing stays.
    if (velocity.Magnitude() > engine::Vector3::kEpsilon) SetForward(velocity);

    const engine::SphereCollider* sphere = sphereCollider.Get();
    // The sphere's radius plus one step of travel, so the missile cannot pass through between two
    // steps: 0.5 and 25 * 0.02 give 1.
    const float reach = (sphere ? sphere->GetRadius() : 0.0f) + velocity.Magnitude() * step;
    // A cheap distance test that spares the physics query during most of the approach.
    if (distance < reach) {
        const ProxyLayerMask* mask = LayerManager::heroLayerMask.Get();
        const int count = PhysicsNoAllocHelper::OverlapSphere(position, reach, mask ? mask->layerMask : 0u);
        // A dodging hero is not hit, and the missile flies on to test again in the next step.
        for (int i = 0; i < count && !hero->IsDodging; ++i) {
            const engine::Collider* collider = PhysicsNoAllocHelper::overlapResults[static_cast<size_t>(i)];
            if (!collider || collider->GetGameObject() != hero->GetGameObject()) continue;
            const bool invulnerable = hero->IsInvulnerable();
            // The hero is told of the near missile in both cases; the flag says whether a hit
            // follows.
            hero->OnDangerBulletInProximity(this, !invulnerable);
            if (!invulnerable) {
                SetProTipId("ID_TIP_DEATH_COVER_MISSILE");
                // impactInfo is a member reused between hits, so it is cleared before being
                // filled, and it must be complete before Impact is called.
                impactInfo.Reset();
                impactInfo.direction = GetTransform()->Forward();
                impactInfo.force = velocity.Magnitude();
                impactInfo.surfaceNormal = (position - collider->GetTransform()->GetPosition()).Normalized();
                impactInfo.point = position;
                impactInfo.weaponProjectileInfo = projectileInfo;
                impactInfo.type = ImpactType::Bullet;
                impactInfo.impactTime = Now();
                if (zorvik::Shootable* target = hero->Shootable.Get()) target->Impact(impactInfo);
            }
            // Runs for an invulnerable hero too: the missile is used up although no impact was
            // dealt.
            DetonateWarhead();
            DestroyMe();
            // One hit is enough; further colliders of the same hero would repeat the impact and
            // the blast.
            break;
        }
    }
    const engine::Vector3 from = Rigidbody ? Rigidbody->GetPosition() : position;
    CheckFXCollision(projectileInfo, from, velocity.Normalized());
}

void EnemyDangerHomingMissile::OnImpact(const ImpactResult& result) {
    // The chain's blast reaches the missile's own shootable: one shot-down per launch.
    if (!interceptible || IsDestroyed() || shotDown) return;
    // Set before DetonateNow, which can lead back into this method before it returns.
    shotDown = true;
    Intercepted(GetTransform()->GetPosition());
    if (projectileInfo.warhead)
        if (ChainReaction* chain = chainReaction.Get()) {
            // The chain carries the info of the shot that hit the missile, not the missile's own.
            chain->projectileInfo = result.impactInfo.weaponProjectileInfo;
            chain->DetonateNow();
        }
    // The missile's own warhead is not fired on a shot-down; any blast here comes from the chain
    // reaction.
    DestroyMe();
}

}  // namespace zorvik
