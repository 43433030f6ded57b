/*
 * Flies an enemy bullet in a straight line, at a speed and size worked out at launch from the
 * distance to its target. The fixed step first gives a dangerous bullet its look-ahead test
 * against the hero, then moves the bullet, then runs the timers for layer, render depth and
 * lifetime. Position comes from lastPosition and velocity, which FlightStep writes over whatever
 * physics did to the body. A hit, a contact or a timer ends the bullet through DestroyMe, while
 * Deflect turns it and lets it fly on.
 */
#include "enemies/EnemyBullet.h"

#include <algorithm>

#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "core/util/CameraExtensions.h"
#include "core/util/ProxyCurve.h"
#include "core/util/ProxyLayerMask.h"
#include "enemies/DangerBulletHitTest.h"
#include "enemies/EnemyShotPassing.h"
#include "enemies/ShotTimer.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyBullet> registration{"EnemyBullet", [](auto& c) {
    c.Method("Detonate", &EnemyBullet::Detonate)
        .Method("OnEndOfLevelAutoPool", &EnemyBullet::OnEndOfLevelAutoPool)
        .Field("speed", &EnemyBullet::speed).Range(0, 10000)
        .Field("bulletLength", &EnemyBullet::bulletLength).Range(0, 1000)
        .Field("deflectable", &EnemyBullet::deflectable)
        .Field("ignoreCover", &EnemyBullet::ignoreCover)
        .Field("dangerous", &EnemyBullet::dangerous);
}};

float Now() { return static_cast<float>(engine::Time::GameTime()); }

}  // namespace

// Copies tuned fields and references; flight state such as the velocity, the timers and the flags
// is left to OnProjectileLaunched. A new tuned field must be added here, or a copy loses its
// value.
EnemyBullet::EnemyBullet(const EnemyBullet& other)
    : Projectile(other),
      speed(other.speed),
      bulletLength(other.bulletLength),
      Rigidbody(other.Rigidbody),
      shootable(other.shootable),
      deflectable(other.deflectable),
      sphereCollider(other.sphereCollider),
      ignoreCover(other.ignoreCover),
      dangerous(other.dangerous),
      onTopRenderer(other.onTopRenderer) {}

void EnemyBullet::Awake() {
    propertyBlock = engine::MaterialPropertyBlock();
    if (!onTopRenderer) {
        engine::Log::Warning("GetComponentInChildren Renderer", GetGameObject());
        onTopRenderer = GetComponentInChildren<engine::Renderer>();
    }
    if (zorvik::Shootable* own = shootable.Get()) own->onImpact.Add(this, &EnemyBullet::OnImpact);
    defaultLayer = GetGameObject()->GetLayer();
}

void EnemyBullet::OnDestroy() {
    if (zorvik::Shootable* own = shootable.Get()) own->onImpact.Remove(this, &EnemyBullet::OnImpact);
    Projectile::OnDestroy();
}

int EnemyBullet::GetTravelLayer() { return LayerManager::enemyBulletTravelLayer; }

void EnemyBullet::SetLayer(const int layer) {
    engine::GameObject* body = Rigidbody ? Rigidbody->GetGameObject() : GetGameObject();
    body->SetLayer(layer);
}

void EnemyBullet::FaceVelocity() {
    if (velocity.SqrMagnitude() > 0.0f) GetTransform()->SetRotation(engine::Quaternion::LookRotation(velocity.Normalized()));
}

void EnemyBullet::OnProjectileLaunched(WeaponProjectileInfo /*newProjectileInfo*/) {
    deflected = false;
    detonated = false;
    attemptedImpact = false;
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        body->SetDetectCollisions(true);
        // Undoes OnPooled, and has to come before the velocity is set further down, as a kinematic
        // body is not driven by its velocity.
        body->SetIsKinematic(false);
    }
    const HeroCamera* rig = HeroCamera::Instance();
    cam = rig ? rig->aimCamera.Get() : nullptr;
    lastOnScreenCheck = Now();

    // Measured once, before the bullet steps forward by its length; the distance feeds the speed
    // curve, the size curve and the timers.
    const engine::Vector3 toTarget = projectileInfo.targetingInfo.GetCurrentTargetPosition() - GetTransform()->GetPosition();
    const float distance = toTarget.Magnitude();
    instanceSpeed = speed;
    if (const ProxyCurve* speedScale = enemyBulletSpeedScaleAtDistance.Get()) instanceSpeed *= speedScale->curve.Evaluate(distance);
    if (const ProxyCurve* scale = enemyBulletScaleAtDistance.Get()) {
        const float size = scale->curve.Evaluate(distance);
        GetTransform()->SetLocalScale({size, size, size});
    }
    // A target at the bullet's own position gives no direction, and dividing by the zero distance
    // would spoil the velocity, so the bullet flies forward.
    const engine::Vector3 direction = distance > 0.0f ? toTarget / distance : GetTransform()->Forward();
    velocity = direction * instanceSpeed + projectileInfo.targetingInfo.initialVelocity;
    FaceVelocity();
    GetTransform()->SetPosition(GetTransform()->GetPosition() + direction * bulletLength);
    lastPosition = GetTransform()->GetPosition();
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        body->SetAngularVelocity(engine::Vector3::Zero());
        body->SetVelocity(velocity);
    }
    lifeTimeLeftTimer = maxmimumLifetime;
    SetLayer(GetTravelLayer());
    // A zero speed gives an endless flight time; the lifetime still ends it.
    const float flightTime = instanceSpeed > 0.0f ? distance / instanceSpeed : maxmimumLifetime;
    // For 40 units at a speed of 20 the flight lasts 2 seconds: a plain bullet gets its default
    // layer back after 1.5, a dangerous one after 0.2, and the render depth changes after 0.1.
    // With a flight of 0.5 seconds the last two both drop to 0.05.
    detectCollisionTimer = dangerous ? std::min(0.2f, flightTime * 0.1f) : flightTime * 0.75f;
    renderDepthOnTopTimer = std::min(0.1f, std::min(0.2f, flightTime * 0.1f));
    SetRenderDepth(1.0f);
    // Kept for the whole flight: FlightStep makes its own FX check only if this came out true.
    preCheckTrue = PreCheckFXCollision(lastPosition, velocity);
}

void EnemyBullet::OnProjectileFixedUpdate() {
    const float delta = engine::Time::DeltaTime();
    if (!detonated) {
        // Tested before the move, because its reach already covers the distance of this step. A
        // hit destroys the bullet, and the step must then stop.
        RunDangerBulletHitTest(delta);
        if (IsDestroyed()) return;
        FlightStep(delta);
    }
    TimedEvents(delta);
}

void EnemyBullet::FlightStep(const float delta) {
    if (IsDestroyed()) return;
    if (!detonated) {
        // Moves on from lastPosition, not from the transform, so a push from a contact does not
        // bend the path. OnCollisionEnter calls this with a delta of 0 to put position, rotation
        // and velocity back without advancing.
        lastPosition += velocity * delta;
        GetTransform()->SetPosition(lastPosition);
        if (preCheckTrue && velocity.SqrMagnitude() > 0.0f)
            CheckFXCollision(projectileInfo, lastPosition, velocity.Normalized());
    }
    FaceVelocity();
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        body->SetAngularVelocity(engine::Vector3::Zero());
        body->SetVelocity(velocity);
    }
}

void EnemyBullet::RunDangerBulletHitTest(const float delta) {
    if (!dangerous || IsDestroyed() || detonated || attemptedImpact) return;
    const engine::SphereCollider* sphere = sphereCollider.Get();
    // Radius plus the distance covered in this step, so that a fast bullet is not carried past the
    // hero untested: radius 0.5 at speed 50 with a step of 0.02 reaches 1.5.
    const float reach = (sphere ? sphere->GetRadius() : 0.0f) + velocity.Magnitude() * delta;
    const engine::Vector3 position = GetTransform()->GetPosition();
    if (engine::Vector3::Distance(position, projectileInfo.targetingInfo.GetCurrentTargetPosition()) >= reach) return;
    Hero* hero = Hero::GetHero();
    if (!hero) return;
    const ProxyLayerMask* mask = LayerManager::heroLayerMask.Get();
    const int count = PhysicsNoAllocHelper::OverlapSphere(position, reach, mask ? mask->layerMask : 0u);
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = PhysicsNoAllocHelper::overlapResults[static_cast<size_t>(i)];
        if (!collider || collider->GetGameObject() != hero->GetGameObject()) continue;
        // Set as soon as he is found, hit or miss, so later steps do not test him again.
        attemptedImpact = true;
        const bool willImpact = zorvik::DangerBulletHitTest::WillImpact(*this, *hero, deflected, ignoreCover);
        zorvik::DangerBulletHitTest::Report(*this, *hero, willImpact, deflected);
        if (!willImpact) continue;
        HeroArmourController* armour = hero->ArmourController.Get();
        if (!armour || !armour->Invincible()) {
            // Set before the impact, so the tip is already there if this hit kills him.
            SetProTipId("ID_TIP_DEATH_COVER_BULLET");
            impactInfo.Reset();
            impactInfo.type = ImpactType::Bullet;
            impactInfo.direction = GetTransform()->Forward();
            impactInfo.force = Rigidbody ? Rigidbody->GetVelocity().Magnitude() : velocity.Magnitude();
            impactInfo.surfaceNormal = (position - collider->GetTransform()->GetPosition()).Normalized();
            impactInfo.point = position;
            impactInfo.impactTime = Now();
            impactInfo.weaponProjectileInfo = projectileInfo;
            if (zorvik::Shootable* target = hero->Shootable.Get()) target->Impact(impactInfo);
            if (Warhead* head = projectileInfo.warhead.Get())
                head->Detonate(projectileInfo, position, engine::Quaternion::LookRotation(engine::Vector3::Up()));
            OnDetonate();
            return;
        }
        Deflect();
    }
}

void EnemyBullet::TimedEvents(const float delta) {
    if (IsDestroyed()) return;
    // Checked about once a second, counted from launch, so a bullet gets its first second even if
    // fired from off screen. Without a camera this check removes nothing, and the lifetime timer
    // is left to do it.
    if (Now() - lastOnScreenCheck > 1.0f) {
        lastOnScreenCheck = Now();
        if (const engine::Camera* view = cam.Get(); view && !CameraExtensions::WorldPointInViewport(view, GetTransform()->GetPosition())) {
            DestroyMe();
            return;
        }
    }
    if (TimerFires(detectCollisionTimer, delta)) SetLayer(defaultLayer);
    if (TimerFires(renderDepthOnTopTimer, delta)) SetRenderDepthOnTop();
    if (TimerFires(lifeTimeLeftTimer, delta)) DestroyMe();
}

// Works once per launch; later calls return at the flag. In the camera's axes the sideways part
// flips, the vertical part is made to point up and the depth part is halved, then the old speed is
// restored. Local (2, -2, -2) becomes (-2, 2, -1), scaled back to a length of about 3.46. Without
// a camera the same is done on world axes.
void EnemyBullet::Deflect() {
    if (!deflectable || deflected) return;
    deflected = true;
    Intercepted(GetTransform()->GetPosition());
    const engine::Camera* view = engine::Camera::Main();
    const float oldSpeed = velocity.Magnitude();
    if (view) {
        const engine::Transform* axes = view->GetTransform();
        const engine::Vector3 local = axes->InverseTransformDirection(velocity);
        const engine::Vector3 back(-local.x, std::abs(local.y), local.z * 0.5f);
        velocity = axes->TransformDirection(back.Normalized()) * oldSpeed;
    } else {
        velocity = engine::Vector3(-velocity.x, std::abs(velocity.y), velocity.z * 0.5f).Normalized() * oldSpeed;
    }
    FaceVelocity();
    SetLayer(GetTravelLayer());
}

void EnemyBullet::OnImpact(const ImpactResult& /*result*/) { Deflect(); }

void EnemyBullet::OnIntercepted() {
    if (dangerous) Objective::TriggerObjectiveEvent("DeflectedDangerShot", 1.0f);
}

float EnemyBullet::GetInterceptionTime() {
    return projectileInfo.targetingInfo.GetInterceptionTime(GetTransform()->GetPosition(), GetTransform()->Forward() * speed, 3);
}

void EnemyBullet::OnCollisionEnter(const engine::Collision& collision) {
    if (IsDestroyed() || !collision.collider) return;
    // Comes before any impact is reported, so a collider that is let through is not hit, and the
    // flight is restored as it was.
    if (EnemyShotPassing::PassesThrough(*collision.collider)) {
        FlightStep(0.0f);
        return;
    }
    // A collision without contact points falls back on the bullet's position and an upward normal.
    const engine::ContactPoint* first = collision.contacts.empty() ? nullptr : &collision.contacts.front();
    const engine::Vector3 point = first ? first->point : GetTransform()->GetPosition();
    const engine::Vector3 normal = first ? first->normal : engine::Vector3::Up();
    if (zorvik::Shootable* target = collision.collider->GetGameObject()->GetComponent<zorvik::Shootable>()) {
        impactInfo.Reset();
        impactInfo.type = ImpactType::Bullet;
        impactInfo.surfaceNormal = normal;
        impactInfo.point = point;
        impactInfo.direction = Rigidbody ? Rigidbody->GetVelocity().Normalized() : velocity.Normalized();
        impactInfo.force = collision.relativeVelocity.Magnitude();
        impactInfo.weaponProjectileInfo = projectileInfo;
        impactInfo.impactTime = Now();
        target->Impact(impactInfo);
    }
    // Comes after the impact, so a Shootable on this layer is hit and the bullet still flies on,
    // with no warhead going off.
    if (collision.collider->GetGameObject()->GetLayer() == LayerManager::transparentFXLayer) {
        FlightStep(0.0f);
        return;
    }
    if (Warhead* head = projectileInfo.warhead.Get())
        head->Detonate(projectileInfo, point, engine::Quaternion::LookRotation(normal));
    OnDetonate();
}

void EnemyBullet::Detonate() {
    if (Warhead* head = projectileInfo.warhead.Get())
        head->Detonate(projectileInfo, GetTransform()->GetPosition(), GetTransform()->GetRotation());
    detonated = true;
    OnDetonate();
}

void EnemyBullet::OnDetonate() { DestroyMe(); }

void EnemyBullet::OnPooled() {
    // Keeps physics from moving the bullet while it waits in the pool; the next launch switches
    // this off.
    if (engine::Rigidbody* body = Rigidbody.Get()) body->SetIsKinematic(true);
}

void EnemyBullet::SetRenderDepth(const float depthScale) {
    engine::Renderer* renderer = onTopRenderer.Get();
    if (!renderer) return;
    // The block overrides the value on this renderer alone, leaving a material shared with other
    // renderers unchanged.
    propertyBlock.SetFloat("_DepthScale", depthScale);
    renderer->SetPropertyBlock(propertyBlock);
}

}  // namespace zorvik
