/*
 * Runs a thrown grenade on a set of timers started at launch, while the physics body carries it.
 * The frame update checks the screen, counts down the collision, fuse and warning timers and plays
 * the beeps; the fixed update looks for the hero nearby, to warn or to be caught. A throw can end
 * in an explosion through Detonate, or without its own warhead going off when it is caught, leaves
 * the screen or is shot down. Most steps test IsDestroyed first, because an earlier step in the
 * same update may have ended the throw.
 */
#include "enemies/EnemyDangerGrenade.h"

#include <algorithm>
#include <cmath>

#include "audiofx/SoundEffectManager.h"
#include "combat/ChainReaction.h"
#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "combat/TrajectoryCalculator.h"
#include "combat/Warhead.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "core/util/CameraExtensions.h"
#include "core/util/ProxyLayerMask.h"
#include "enemies/DangerBulletHitTest.h"
#include "enemies/ShotTimer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroCamera.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
using Grenade = EnemyDangerGrenade;
const engine::ClassRegistration<Grenade> registration{"EnemyDangerGrenade", [](auto& c) {
    c.Method("Detonate", &Grenade::Detonate)
        .Method("OnEndOfLevelAutoPool", &Grenade::OnEndOfLevelAutoPool)
        .Field("flightTime", &Grenade::flightTime)
        .Field("extraDetonationTime", &Grenade::extraDetonationTime)
        .Field("fullCollisionTime", &Grenade::fullCollisionTime)
        .Field("checkRange", &Grenade::checkRange)
        .Field("Rigidbody", &Grenade::Rigidbody)
        .Field("sphereCollider", &Grenade::sphereCollider)
        .Field("shootable", &Grenade::shootable)
        .Field("interceptible", &Grenade::interceptible)
        .Field("bounceSound", &Grenade::bounceSound)
        .Field("warningBeep", &Grenade::warningBeep)
        .Field("chainReaction", &Grenade::chainReaction)
        .Field("warningBeepInterval", &Grenade::warningBeepInterval)
        .Field("warningBeepIntervalSpeedUpPercent", &Grenade::warningBeepIntervalSpeedUpPercent);
}};

// One warning for a template tuned without a flight or a fuse, however many instances are thrown.
bool warnedFuse = false;
// The flag belongs to the file and not to an instance, so it is put back through the statics
// reset; otherwise a fault would stay silent once it had been reported.
const engine::Statics::Registration reset{"EnemyDangerGrenade", [] { warnedFuse = false; }};

constexpr float kOnScreenMargin = 0.2f;
constexpr float kGrenadeWarningDelay = 0.5f;
constexpr float kTumble = 10.0f;

float Now() { return static_cast<float>(engine::Time::GameTime()); }

}  // namespace

void EnemyDangerGrenade::Awake() {
    if (zorvik::Shootable* own = shootable.Get()) {
        own->onImpact.Add(this, &EnemyDangerGrenade::OnImpact);
        subscribed = true;
    }
    // Must be read before the first launch moves the object to the danger bullet layer, because
    // DetectCollisions returns it to this value.
    defaultLayer = GetGameObject()->GetLayer();
}

void EnemyDangerGrenade::OnDestroy() {
    // The flag pairs each Remove with an earlier Add, and makes a second call do nothing.
    if (!subscribed) return;
    if (zorvik::Shootable* own = shootable.Get()) own->onImpact.Remove(this, &EnemyDangerGrenade::OnImpact);
    subscribed = false;
}

void EnemyDangerGrenade::OnProjectileLaunched(WeaponProjectileInfo /*newProjectileInfo*/) {
    // A throw that never lands, or a fuse that never burns, is no shot.
    const float fuse = flightTime + extraDetonationTime;
    // Written as a negated comparison so that NaN is refused too. A negative extraDetonationTime
    // is allowed while the sum stays positive: 1.2 and -0.5 give a fuse of 0.7 s, which ends in
    // the air.
    if (!(flightTime > 0.0f) || !std::isfinite(flightTime) || !(fuse > 0.0f) || !std::isfinite(fuse)) {
        if (!warnedFuse) {
            warnedFuse = true;
            engine::Log::Warning(GetGameObject()->GetName() + " has no positive flight time or fuse; its throws are dropped.",
                                 GetGameObject());
        }
        DestroyMe();
        return;
    }
    shotDown = false;
    const HeroCamera* rig = HeroCamera::Instance();
    cam = rig ? rig->aimCamera.Get() : nullptr;
    // Counting from launch gives the grenade about a second before the first screen check can
    // remove it.
    lastOnScreenCheck = Now();
    proximityWarning = false;
    ResetWarningBeep();
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        body->SetAngularVelocity(engine::Random::InsideUnitSphere() * kTumble);
        // The calculator's launch velocity depends on flightTime, the same value the fuse and the
        // collision timer are built from, so changing it shifts all three. The targeting info's
        // initialVelocity is added on top.
        body->SetVelocity(TrajectoryCalculator::GetLaunchVelocity(GetTransform()->GetPosition(),
                                                                  projectileInfo.targetingInfo.GetCurrentTargetPosition(),
                                                                  flightTime) +
                          projectileInfo.targetingInfo.initialVelocity);
    }
    // A negative layer means there is none to switch to, and the grenade keeps its present one.
    if (LayerManager::enemyDangerBulletLayer >= 0) GetGameObject()->SetLayer(LayerManager::enemyDangerBulletLayer);
    // With the defaults the grenade returns to its own layer after 1.2 - 0.3 = 0.9 s, shortly
    // before landing, and the fuse ends at 1.7 s.
    detectCollisionTimer = flightTime - fullCollisionTime;
    grenadeWarningTimer = kGrenadeWarningDelay;
    timeTillDetonationTimer = fuse;
}

void EnemyDangerGrenade::OnProjectileUpdate() {
    if (IsDestroyed()) return;
    UpdateTimedEvents(engine::Time::DeltaTime());
    UpdateWarningBeep();
}

// The order matters: the screen check can destroy the grenade before any timer runs, and the fuse
// comes before the warning so that a grenade that has just exploded no longer warns the hero.
void EnemyDangerGrenade::UpdateTimedEvents(const float delta) {
    CheckOnScreen();
    if (IsDestroyed()) return;
    if (TimerFires(detectCollisionTimer, delta)) DetectCollisions();
    if (TimerFires(timeTillDetonationTimer, delta)) DetonateHero();
    if (IsDestroyed()) return;
    if (TimerFires(grenadeWarningTimer, delta)) TriggerGrenadeWarning();
}

void EnemyDangerGrenade::CheckOnScreen() {
    if (Now() - lastOnScreenCheck <= 1.0f) return;
    lastOnScreenCheck = Now();
    // Without a camera the test is skipped and the grenade flies on. DestroyMe is called directly,
    // so leaving the screen sets off no warhead.
    if (const engine::Camera* view = cam.Get();
        view && !CameraExtensions::WorldPointInViewport(view, GetTransform()->GetPosition(), {kOnScreenMargin, kOnScreenMargin}))
        DestroyMe();
}

void EnemyDangerGrenade::DetectCollisions() { GetGameObject()->SetLayer(defaultLayer); }

void EnemyDangerGrenade::TriggerGrenadeWarning() {
    Hero* hero = Hero::GetHero();
    // proximityWarning is shared with the fixed update, so whichever comes first gives the one
    // warning of the throw. With no hero the flag stays clear.
    if (!hero || proximityWarning) return;
    proximityWarning = true;
    hero->GrenadeProximityWarning();
}

void EnemyDangerGrenade::ResetWarningBeep() {
    currentWarningBeepInterval = warningBeepInterval;
    nextWarningBeepTime = Now() + warningBeepInterval;
}

void EnemyDangerGrenade::UpdateWarningBeep() {
    if (IsDestroyed() || Now() < nextWarningBeepTime) return;
    // Each beep is counted from the planned time of the last, not from the frame it played on.
    currentWarningBeepInterval *= warningBeepIntervalSpeedUpPercent;
    nextWarningBeepTime += currentWarningBeepInterval;
    SoundEffectManager::PlayUISound(warningBeep.Get());
}

void EnemyDangerGrenade::OnProjectileFixedUpdate() {
    if (IsDestroyed()) return;
    const engine::Rigidbody* body = Rigidbody.Get();
    const engine::Vector3 at = body ? body->GetPosition() : GetTransform()->GetPosition();
    const engine::Vector3 motion = body ? body->GetVelocity() : engine::Vector3::Zero();
    if (Hero* hero = Hero::GetHero()) {
        const ProxyLayerMask* mask = LayerManager::heroLayerMask.Get();
        // The distance covered in one step is added so that a fast grenade cannot skip past the
        // hero between two tests: range 2 at speed 10 and a step of 0.02 s gives 2.2.
        const float sweep = std::max(0.0f, checkRange) + motion.Magnitude() * engine::Time::DeltaTime();
        // A missing mask becomes 0, which selects no layer. The hits land in a shared buffer, of
        // which only the first count entries belong to this query.
        const int count = PhysicsNoAllocHelper::OverlapSphere(at, sweep, mask ? mask->layerMask : 0u);
        for (int i = 0; i < count; ++i) {
            const engine::Collider* collider = PhysicsNoAllocHelper::overlapResults[static_cast<size_t>(i)];
            if (!collider || collider->GetGameObject() != hero->GetGameObject()) continue;
            if (hero->IsOnScreen && !proximityWarning) {
                proximityWarning = true;
                hero->GrenadeProximityWarning();
            }
            // The catch: the hero takes it in hand, ready to throw back.
            if (hero->IsOnScreen && !hero->IsGrenadeActive() && hero->CanThrowGrenade) {
                hero->ActivateGrenade();
                DestroyMe();
            }
        }
    }
    CheckFXCollision(projectileInfo, at, motion.Normalized());
}

void EnemyDangerGrenade::OnCollisionEnter(const engine::Collision& /*collision*/) {
    if (IsDestroyed()) return;
    if (bounceSound) SoundEffectManager::Play(bounceSound.Get(), GetGameObject());
    // Every contact takes the sideways speed away: a landed grenade stays where it fell.
    if (engine::Rigidbody* body = Rigidbody.Get()) body->SetVelocity({0.0f, body->GetVelocity().y, 0.0f});
}

void EnemyDangerGrenade::DetonateHero() {
    if (IsDestroyed()) return;
    Hero* hero = Hero::GetHero();
    if (hero) {
        const engine::Vector3 at = GetTransform()->GetPosition();
        const ProxyLayerMask* mask = LayerManager::heroLayerMask.Get();
        // Uses the bare checkRange, without the fixed update's allowance for motion.
        const int count = PhysicsNoAllocHelper::OverlapSphere(at, std::max(0.0f, checkRange), mask ? mask->layerMask : 0u);
        for (int i = 0; i < count; ++i) {
            const engine::Collider* collider = PhysicsNoAllocHelper::overlapResults[static_cast<size_t>(i)];
            if (!collider || collider->GetGameObject() != hero->GetGameObject()) continue;
            // The blast knows no cover and no deflection.
            const bool willImpact = DangerBulletHitTest::WillImpact(*this, *hero, false, true);
            DangerBulletHitTest::Report(*this, *hero, willImpact, false, DangerBulletHitTest::Miss::ProximityOnly);
            // Another collider of the same hero may still be in the results, so a miss moves on to
            // the next one.
            if (!willImpact) continue;
            const float force = Rigidbody ? Rigidbody->GetVelocity().Magnitude() : 0.0f;
            DangerBulletHitTest::HitHero(*this, *hero, *collider, force, "ID_TIP_DEATH_COVER_GRENADES");
            // The hero takes the direct hit before the warhead goes off, and returning here keeps
            // further colliders from hitting again.
            Detonate();
            return;
        }
    }
    // With no hero, or none hit, the fuse still ends in an explosion.
    Detonate();
}

void EnemyDangerGrenade::Detonate() {
    // Makes the blast happen once per throw, since the warhead has no guard here other than the
    // destroyed state that DestroyMe brings.
    if (IsDestroyed()) return;
    if (Warhead* head = projectileInfo.warhead.Get())
        head->Detonate(projectileInfo, GetTransform()->GetPosition(), engine::Quaternion::LookRotation(engine::Vector3::Up()));
    DestroyMe();
}

void EnemyDangerGrenade::OnImpact(const ImpactResult& result) {
    // The chain's blast reaches the grenade's own shootable, and another grenade's blast may come
    // back to it: one shot-down per throw.
    if (!interceptible || IsDestroyed() || shotDown) return;
    // Set before the chain reaction starts, because its blast can call back into this method while
    // it is still running.
    shotDown = true;
    Objective::TriggerObjectiveEvent("DeflectGrenade", 1.0f);
    Intercepted(GetTransform()->GetPosition());
    if (projectileInfo.warhead)
        if (ChainReaction* chain = chainReaction.Get()) {
            // The chain explodes with the projectile info of the shot that hit the grenade, not
            // with the grenade's own.
            chain->projectileInfo = result.impactInfo.weaponProjectileInfo;
            chain->DetonateNow();
        }
    // Ends the throw without Detonate, so the grenade's own warhead stays unfired when it is shot
    // down.
    DestroyMe();
}

}  // namespace zorvik
