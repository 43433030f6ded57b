/*
 * Flies an enemy shot along an arc worked out from a flight clock, not by physics forces. The
 * launch fixes start, target, flight time and clock rate; the frame update then places the bullet
 * from those values, while the fixed step looks for the hero and runs the timers. A collision or a
 * hit on the hero sets off the warhead and destroys the bullet. A deflection instead restarts the
 * same kind of arc from the current place towards a new target, so start, target and clock must
 * change together.
 */
#include "enemies/EnemyArcingBullet.h"

#include <algorithm>
#include <cmath>

#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "combat/TrajectoryCalculator.h"
#include "combat/Warhead.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "core/util/CameraExtensions.h"
#include "core/util/ProxyLayerMask.h"
#include "enemies/DangerBulletHitTest.h"
#include "enemies/EnemyShotPassing.h"
#include "enemies/ShotTimer.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
using Arc = EnemyArcingBullet;
const engine::EnumRegistration<Arc::WarheadOrientation> orientationNames{
    "EnemyArcingBullet.WarheadOrientation",
    {{"Contact", Arc::WarheadOrientation::Contact}, {"Transform", Arc::WarheadOrientation::Transform}}};
const engine::ClassRegistration<Arc> registration{"EnemyArcingBullet", [](auto& c) {
    c.Method("Detonate", &Arc::Detonate)
        .Method("OnEndOfLevelAutoPool", &Arc::OnEndOfLevelAutoPool)
        .Field("speed", &Arc::speed)
        .Field("bulletLength", &Arc::bulletLength)
        .Field("gravityScalar", &Arc::gravityScalar)
        .Field("maxArcHeight", &Arc::maxArcHeight)
        .Field("Rigidbody", &Arc::Rigidbody)
        .Field("shootable", &Arc::shootable)
        .Field("deflectable", &Arc::deflectable)
        .Field("sphereCollider", &Arc::sphereCollider)
        .Field("checkRange", &Arc::checkRange)
        .Field("ignoreCover", &Arc::ignoreCover)
        .Field("dangerous", &Arc::dangerous)
        .Field("warheadCollisionTransform", &Arc::warheadCollisionTransform);
}};

// One warning for a template tuned to fly nowhere, however many instances are launched.
bool warnedSpeed = false;
// Clears the flag along with the engine's other statics, so the warning can appear again
// afterwards.
const engine::Statics::Registration reset{"EnemyArcingBullet", [] { warnedSpeed = false; }};

float Now() { return static_cast<float>(engine::Time::GameTime()); }

}  // namespace

void EnemyArcingBullet::Awake() {
    if (zorvik::Shootable* own = shootable.Get()) {
        own->onImpact.Add(this, &EnemyArcingBullet::OnImpact);
        // Remembered so that OnDestroy removes the handler only if it was added.
        subscribed = true;
    }
    // The layer the object was set up with; DetectCollisions and Deflect put the body back on it.
    defaultLayer = GetGameObject()->GetLayer();
}

void EnemyArcingBullet::OnDestroy() {
    if (!subscribed) return;
    if (zorvik::Shootable* own = shootable.Get()) own->onImpact.Remove(this, &EnemyArcingBullet::OnImpact);
    subscribed = false;
}

int EnemyArcingBullet::GetTravelLayer() const {
    return dangerous ? LayerManager::enemyDangerBulletLayer : LayerManager::enemyBulletTravelLayer;
}

void EnemyArcingBullet::SetLayer(const int layer) {
    if (layer < 0) return;
    engine::GameObject* body = Rigidbody ? Rigidbody->GetGameObject() : GetGameObject();
    body->SetLayer(layer);
}

// The arc sets the position itself, so any speed the body has picked up from physics would carry
// it off the path between updates.
void EnemyArcingBullet::HoldBody() {
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        body->SetAngularVelocity(engine::Vector3::Zero());
        body->SetVelocity(engine::Vector3::Zero());
    }
}

// Rate of the flight clock against game time. It is the time to fall from the arc's top divided by
// the straight flight time. With speed 20, distance 40, gravity -10 and scalar 1, flight is 2 s
// and the free height 20, which gives rate 1. A maxArcHeight of 5 cuts the time to the top to 1 s,
// so the rate becomes 0.5.
float EnemyArcingBullet::ArcTimeScalar(const float speed, const float startDistance, const float gravityY,
                                       const float gravityScalar, const float maxArcHeight) {
    // Written as negated comparisons so that NaN is turned away too; the clock then runs at normal
    // rate.
    if (!(speed > 0.0f) || !(startDistance > 0.0f) || !(gravityY < 0.0f) || !(gravityScalar > 0.0f)) return 1.0f;
    const float flight = startDistance / speed;
    const float height = std::min(maxArcHeight, -0.5f * gravityY * flight * flight * gravityScalar);
    if (!(height > 0.0f)) return 1.0f;
    const float timeToTop = std::sqrt(-2.0f * height / gravityY / gravityScalar);
    const float rate = speed / (startDistance / timeToTop);
    return std::isfinite(rate) && rate > 0.0f ? rate : 1.0f;
}

void EnemyArcingBullet::OnProjectileLaunched(WeaponProjectileInfo /*newProjectileInfo*/) {
    // Cleared on each launch so that nothing from an earlier flight carries over.
    deflected = false;
    detonated = false;
    attemptedImpact = false;
    // Must come before the divisions by speed below. The first half catches zero, negative and
    // NaN, the second infinity.
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        if (!warnedSpeed) {
            warnedSpeed = true;
            engine::Log::Warning(GetGameObject()->GetName() + " has no positive speed; its shots are dropped.",
                                 GetGameObject());
        }
        DestroyMe();
        return;
    }
    if (engine::Rigidbody* body = Rigidbody.Get()) body->SetDetectCollisions(true);
    const HeroCamera* rig = HeroCamera::Instance();
    // Without a camera rig this stays null and CheckOnScreen never destroys the bullet.
    cam = rig ? rig->aimCamera.Get() : nullptr;
    lastOnScreenCheck = Now();

    engine::Transform* self = GetTransform();
    engine::Vector3 at = self->GetPosition();
    const engine::Vector3 heroVelocity = projectileInfo.targetingInfo.initialVelocity;
    target = projectileInfo.targetingInfo.GetCurrentTargetPosition();
    // Taken before the lead is added to the target. It sets the initial facing and is what Deflect
    // later mirrors.
    velocity = (target - at).Normalized() * speed + heroVelocity;
    // Aim where the hero will be when a straight shot would arrive.
    target = target + heroVelocity * (engine::Vector3::Distance(target, at) / speed);
    // Example of the lead: from 30 units away at speed 15, a hero moving at 4 is aimed at 8 units
    // ahead.
    const engine::Vector3 aim = target - at;
    const engine::Vector3 facing = velocity.Normalized();
    SetForward(facing);
    at = at + aim.Normalized() * bulletLength;
    self->SetPosition(at);
    HoldBody();
    lifeTimeLeftTimer = maxmimumLifetime;
    SetLayer(GetTravelLayer());
    // The bullet stays on its travel layer for 80 percent of the straight flight time: 30 units at
    // speed 15 gives 1.6 s before DetectCollisions restores the default layer.
    detectCollisionTimer = aim.Magnitude() / speed * 0.8f;

    // A second step forward, limited to the distance left: with 3 units to go and a length of 5 it
    // moves 3.
    at = at + facing * std::min((target - at).Magnitude(), bulletLength);
    self->SetPosition(at);
    position = at;
    startPosition = at;
    // Measured after both steps forward, since the arc begins at this shifted point when the clock
    // is zero.
    startDistance = engine::Vector3::Distance(startPosition, target);
    flightTime = startDistance / speed;
    const engine::Vector3 gravity = engine::Physics::GetGravity();
    maxHeight = std::min(maxArcHeight, -0.5f * gravity.y * flightTime * flightTime * gravityScalar);
    arcTimeScalar = ArcTimeScalar(speed, startDistance, gravity.y, gravityScalar, maxArcHeight);
    currentFlightTime = 0.0f;
}

void EnemyArcingBullet::OnProjectileUpdate() {
    if (IsDestroyed()) return;
    const float delta = engine::Time::DeltaTime();
    if (!detonated) position += velocity * delta;
    // Only the clock is scaled; flightTime stays as launched, so a rate of 0.5 makes the same arc
    // take twice as long.
    currentFlightTime += delta * arcTimeScalar;
    const engine::Vector3 point =
        TrajectoryCalculator::GetCurrentPosition(startPosition, target, flightTime, currentFlightTime);
    engine::Transform* self = GetTransform();
    const engine::Vector3 step = point - self->GetPosition();
    // Has to be worked out before the move, from the old position. A step of almost no length has
    // no direction, so the old facing is kept.
    if (step.Magnitude() > engine::Vector3::kEpsilon) self->SetForward(step.Normalized());
    self->SetPosition(point);
    HoldBody();
}

void EnemyArcingBullet::OnProjectileFixedUpdate() {
    if (IsDestroyed()) return;
    if (!detonated) DangerBulletUpdate();
    UpdateTimedEvents(engine::Time::DeltaTime());
}

void EnemyArcingBullet::DangerBulletUpdate() {
    if (IsDestroyed() || !dangerous) return;
    const engine::Vector3 at = GetTransform()->GetPosition();
    const engine::SphereCollider* sphere = sphereCollider.Get();
    const float radius = sphere ? sphere->GetRadius() : 0.0f;
    Hero* hero = Hero::GetHero();
    // A plain distance test that spares the overlap query while the bullet is far off. With radius
    // 0.5 and checkRange 2 the query starts within 2.5 units of the target position, yet still
    // uses the bare radius.
    if (hero && !attemptedImpact &&
        engine::Vector3::Distance(at, projectileInfo.targetingInfo.GetCurrentTargetPosition()) < radius + checkRange) {
        const ProxyLayerMask* mask = LayerManager::heroLayerMask.Get();
        const int count = PhysicsNoAllocHelper::OverlapSphere(at, radius, mask ? mask->layerMask : 0u);
        for (int i = 0; i < count; ++i) {
            engine::Collider* collider = PhysicsNoAllocHelper::overlapResults[static_cast<size_t>(i)];
            // Other objects on the hero's layers may overlap as well; only the hero's own object
            // counts.
            if (!collider || collider->GetGameObject() != hero->GetGameObject()) continue;
            // Set before the verdict, so a shot judged a miss is not judged again on later steps
            // of this flight.
            attemptedImpact = true;
            const bool willImpact = DangerBulletHitTest::WillImpact(*this, *hero, deflected, ignoreCover);
            DangerBulletHitTest::Report(*this, *hero, willImpact, deflected, DangerBulletHitTest::Miss::CloseShaveOnly);
            if (!willImpact) continue;
            HeroArmourController* armour = hero->ArmourController.Get();
            // Invincible armour shows an effect and turns the shot away; otherwise the hero is hit
            // and the bullet ends here.
            if (!armour || !armour->Invincible()) {
                const float force = Rigidbody ? Rigidbody->GetVelocity().Magnitude() : 0.0f;
                DangerBulletHitTest::HitHero(*this, *hero, *collider, force, "ID_TIP_DEATH_COVER_BULLET");
                if (Warhead* head = projectileInfo.warhead.Get())
                    head->Detonate(projectileInfo, at, engine::Quaternion::LookRotation(engine::Vector3::Up()));
                OnDetonate();
                return;
            }
            armour->ImpactEffect(at, GetTransform()->GetRotation());
            Deflect();
        }
    }
    // The position is read afresh, not taken from `at`, because Deflect may just have moved the
    // bullet.
    if (!detonated) CheckFXCollision(projectileInfo, GetTransform()->GetPosition(), GetTransform()->Forward());
}

void EnemyArcingBullet::UpdateTimedEvents(const float delta) {
    CheckOnScreen();
    // The screen check may have destroyed the bullet, and the timers must not act on it after
    // that.
    if (IsDestroyed()) return;
    if (TimerFires(detectCollisionTimer, delta)) DetectCollisions();
    if (TimerFires(lifeTimeLeftTimer, delta)) DestroyMe();
}

void EnemyArcingBullet::CheckOnScreen() {
    // Tests about once a second, so a bullet can stay out of view for a moment before it is
    // removed.
    if (Now() - lastOnScreenCheck <= 1.0f) return;
    lastOnScreenCheck = Now();
    if (const engine::Camera* view = cam.Get(); view && !CameraExtensions::WorldPointInViewport(view, GetTransform()->GetPosition()))
        DestroyMe();
}

void EnemyArcingBullet::DetectCollisions() { SetLayer(defaultLayer); }

void EnemyArcingBullet::OnCollisionEnter(const engine::Collision& collision) {
    if (IsDestroyed() || !collision.collider || EnemyShotPassing::PassesThrough(*collision.collider)) return;
    // A collision without contacts falls back to the bullet's own position and an upward normal.
    const engine::ContactPoint* first = collision.contacts.empty() ? nullptr : &collision.contacts.front();
    const engine::Vector3 point = first ? first->point : GetTransform()->GetPosition();
    const engine::Vector3 normal = first ? first->normal : engine::Vector3::Up();
    engine::GameObject* other = collision.collider->GetGameObject();
    if (zorvik::Shootable* struck = other->GetComponent<zorvik::Shootable>()) {
        impactInfo.Reset();
        impactInfo.type = ImpactType::Bullet;
        impactInfo.surfaceNormal = normal;
        impactInfo.point = point;
        impactInfo.direction = Rigidbody ? Rigidbody->GetVelocity().Normalized() : velocity.Normalized();
        impactInfo.force = collision.relativeVelocity.Magnitude();
        impactInfo.weaponProjectileInfo = projectileInfo;
        impactInfo.impactTime = Now();
        struck->Impact(impactInfo);
        // The struck object's reaction can destroy this bullet, in which case the warhead must not
        // go off as well.
        if (IsDestroyed()) return;
    }
    // Comes after the impact: a shootable on this layer is still told of the hit, but the bullet
    // flies on.
    if (other->GetLayer() == LayerManager::transparentFXLayer) return;
    if (Warhead* head = projectileInfo.warhead.Get()) {
        // Transform puts the blast on the arc at the current clock with the bullet's rotation;
        // Contact puts it at the contact point, facing along the surface normal.
        const bool alongArc = warheadCollisionTransform == WarheadOrientation::Transform;
        const engine::Quaternion rotation =
            warheadCollisionTransform == WarheadOrientation::Contact ? engine::Quaternion::LookRotation(normal)
                                                                      : GetTransform()->GetRotation();
        const engine::Vector3 at =
            alongArc ? TrajectoryCalculator::GetCurrentPosition(startPosition, target, flightTime, currentFlightTime) : point;
        head->Detonate(projectileInfo, at, rotation);
    }
    OnDetonate();
}

void EnemyArcingBullet::Deflect() {
    // One deflection per flight; the flag is cleared only by the next launch.
    if (!deflectable || deflected) return;
    deflected = true;
    engine::Transform* self = GetTransform();
    Intercepted(self->GetPosition());
    const float oldSpeed = velocity.Magnitude();
    if (const engine::Camera* view = engine::Camera::Main()) {
        const engine::Transform* axes = view->GetTransform();
        const engine::Vector3 local = axes->InverseTransformDirection(velocity);
        // In camera space the sideways part is mirrored, the vertical part always points up and
        // the depth is halved: (6, -4, -10) becomes (-6, 4, -5). Normalising and scaling by
        // oldSpeed then keeps the speed unchanged.
        const engine::Vector3 back(-local.x, std::abs(local.y), local.z * 0.5f);
        velocity = axes->TransformDirection(back.Normalized()) * oldSpeed;
    } else {
        // With no main camera the same change is made on the world axes.
        velocity = engine::Vector3(-velocity.x, std::abs(velocity.y), velocity.z * 0.5f).Normalized() * oldSpeed;
    }
    const engine::Vector3 facing = velocity.Normalized();
    SetForward(facing);
    // Does not wait for the collision timer; if that fires later it sets the same layer again.
    SetLayer(defaultLayer);
    const engine::Vector3 at = self->GetPosition();
    // Speed times the launch's flight time keeps the new path as long as the old one, for example
    // 15 * 2 = 30 units, so flightTime and arcTimeScalar need no update.
    target = at + facing * speed * flightTime;
    const engine::Vector3 start = at + facing * std::min((target - at).Magnitude(), bulletLength);
    self->SetPosition(start);
    // The clock must restart together with the new start point, or the bullet would jump partway
    // along the new arc.
    currentFlightTime = 0.0f;
    position = start;
    startPosition = start;
}

// Any impact on the bullet's own shootable deflects it, whatever the result holds.
void EnemyArcingBullet::OnImpact(const ImpactResult& /*result*/) { Deflect(); }

void EnemyArcingBullet::OnIntercepted() {
    if (dangerous) Objective::TriggerObjectiveEvent("DeflectedDangerShot", 1.0f);
}

float EnemyArcingBullet::GetInterceptionTime() {
    return projectileInfo.targetingInfo.GetInterceptionTime(GetTransform()->GetPosition(), GetTransform()->Forward() * speed, 3);
}

// Sets the warhead off at the bullet's present place and rotation, without needing a collision.
void EnemyArcingBullet::Detonate() {
    if (Warhead* head = projectileInfo.warhead.Get())
        head->Detonate(projectileInfo, GetTransform()->GetPosition(), GetTransform()->GetRotation());
    detonated = true;
    OnDetonate();
}

// Only removes the bullet; callers have to set off the warhead first.
void EnemyArcingBullet::OnDetonate() { DestroyMe(); }

}  // namespace zorvik
