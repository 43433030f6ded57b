/*
 * Carries a projectile from Launched to DestroyMe and calls hooks, empty here, that subclasses
 * fill in. Objects return to a pool and are used again, so Launched sets the state of the shot
 * anew and DestroyMe drops its listeners. In between, the `destroyed` flag stops all frame
 * methods. FixedUpdate records the last two physics positions, and LateUpdate moves lerpPosition
 * between them so that motion looks smooth at any frame rate.
 */
#include "combat/Projectile.h"

#include <array>

#include "audiofx/SoundEffectManager.h"
#include "combat/WarheadAim.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/PhysicsNoAllocHelper.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "levels/LevelController.h"
#include "screens/Callout.h"
#include "screens/ContinueMenu.h"

namespace zorvik {

ImpactInfo Projectile::fxImpactInfo = ImpactInfo::GetDefault();

namespace {
const engine::ClassRegistration<Projectile> registration{
    "Projectile", [](engine::ClassBuilder<Projectile>& c) {
        c.Method("OnEndOfLevelAutoPool", &Projectile::OnEndOfLevelAutoPool);
    }};
const engine::Statics::Registration reset{"Projectile", [] { Projectile::fxImpactInfo = ImpactInfo{}; }};
}  // namespace

Projectile::Projectile() : impactInfo(ImpactInfo::GetDefault()) {}

// Listeners and the level-reset registration are not carried over; the copy registers itself in
// its own Awake.
Projectile::Projectile(const Projectile& other)
    : Behaviour(other),
      interceptedCallout(other.interceptedCallout),
      interceptedSound(other.interceptedSound),
      projectileInfo(other.projectileInfo),
      impactInfo(ImpactInfo::GetDefault()),
      lerpPosition(other.lerpPosition) {}

float Projectile::GetInterceptionTime() { return 0.0f; }
void Projectile::OnIntercepted() {}
void Projectile::OnProjectileFixedUpdate() {}
void Projectile::OnProjectileUpdate() {}
void Projectile::OnProjectileLateUpdate() {}
void Projectile::OnProjectileLaunched(WeaponProjectileInfo /*projectileInfo*/) {}
void Projectile::OnPooled() {}

// Inactive objects are passed over. One that is already destroyed but still active is only
// switched off, without raising its events again.
void Projectile::OnLevelReset() {
    engine::GameObject* object = GetGameObject();
    if (!object || !object->ActiveInHierarchy()) return;
    if (!destroyed) DestroyMe();
    object->SetActive(false);
}

void Projectile::Launched(WeaponProjectileInfo newProjectileInfo) {
    projectileInfo = newProjectileInfo;
    SetEnabled(true);
    destroyed = false;
    // The hook runs before the position is read, so a subclass may still move the projectile and
    // the shot then counts from there. Inside the hook, launchPosition still holds its earlier
    // value. The argument is moved from here, so later code must use projectileInfo.
    OnProjectileLaunched(std::move(newProjectileInfo));
    const engine::Vector3 position = GetTransform()->GetPosition();
    launchPosition = position;
    // Both samples start at the same point, or the first frames would blend from where the
    // previous shot ended.
    lastFixedPosition = position;
    fixedPosition = position;
    positionLerpTime = 0.0f;
    if (lerpPosition) lerpPosition->SetPosition(fixedPosition);
}

// The flag is set before the event, so a listener that calls DestroyMe again returns at once. The
// listeners are cleared last, after they have been told, so that they do not hear about the next
// shot made with this object.
void Projectile::DestroyMe() {
    if (destroyed) return;
    destroyed = true;
    onDestroy.Raise(*this);
    ObjectPoolManager::SpeedPool(GetGameObject());
    OnPooled();
    SetEnabled(false);
    onIntercepted.Clear();
    onDestroy.Clear();
}

// Does not end the projectile itself; that is up to the hook or a listener.
void Projectile::Intercepted(const engine::Vector3& position) {
    if (interceptedCallout) ObjectPoolManager::InstantiatePooled(interceptedCallout.Get(), position, engine::Quaternion::Identity());
    if (interceptedSound) SoundEffectManager::Play(interceptedSound.Get(), GetGameObject(), 0.0f, 0);
    OnIntercepted();
    onIntercepted.Raise(*this);
}

// Gives the share of the way still to go: 1 at the launch point and 0 at the target. With the
// target 20 units away and 5 covered, the result is 0.75. Only movement along the straight line to
// the target counts, since the offset is projected onto it.
float Projectile::GetTravelToTargetT() const {
    const engine::Vector3 aim = projectileInfo.targetingInfo.GetTargetingPosition(0.0f);
    const engine::Vector3 line = aim - launchPosition;
    const float distance = line.Magnitude();
    const float covered = engine::Vector3::Dot(GetTransform()->GetPosition() - launchPosition, line.Normalized());
    return engine::Mathf::InverseLerp(distance, 0.0f, covered);
}

// Only tells whether something lies on the path and sends no message. The length of `direction` is
// the distance tested.
bool Projectile::PreCheckFXCollision(const engine::Vector3& point, const engine::Vector3& direction) {
    const float length = direction.Magnitude();
    if (length <= engine::Vector3::kEpsilon) return false;
    return engine::Physics::Raycast(point, direction / length, length,
                                    warhead_aim::MaskOf(LayerManager::collisionFXLayerMask));
}

bool Projectile::CheckFXCollision(const WeaponProjectileInfo& shot, const engine::Vector3& point,
                                  const engine::Vector3& direction) {
    const float length = direction.Magnitude();
    // A shot that did not move passes nothing.
    if (length <= engine::Vector3::kEpsilon) return false;
    // `direction` is the whole step moved, so it is split into a unit vector and a length: (0, 0,
    // 3) becomes (0, 0, 1) over 3 units.
    const int count = PhysicsNoAllocHelper::RaycastAll(point, direction / length, length,
                                                       warhead_aim::MaskOf(LayerManager::collisionFXLayerMask));
    if (count <= 0) return false;
    // A receiver may run queries of its own into the shared buffer; tell from a copy.
    std::array<engine::RaycastHit, PhysicsNoAllocHelper::maxDepth> hits;
    for (int i = 0; i < count; ++i) hits[static_cast<size_t>(i)] = PhysicsNoAllocHelper::raycastResults[static_cast<size_t>(i)];
    const float now = static_cast<float>(engine::Time::GameTime());
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
        // One shared record is refilled for each hit, so a receiver should not hold on to it by
        // reference.
        fxImpactInfo.Reset();
        fxImpactInfo.type = ImpactType::Bullet;
        fxImpactInfo.surfaceNormal = hit.normal;
        fxImpactInfo.point = hit.point;
        fxImpactInfo.direction = direction;
        fxImpactInfo.force = 0.0f;
        fxImpactInfo.weaponProjectileInfo = shot;
        fxImpactInfo.impactTime = now;
        engine::GameObject* object = hit.collider ? hit.collider->GetGameObject() : nullptr;
        if (object) object->SendMessage("TriggerFXCollision", engine::Value::Of(fxImpactInfo));
    }
    // True means the ray met something on these layers, whether or not an object answered the
    // message.
    return true;
}

// A hero in a vehicle or in run-and-gun play gets the tip for that state instead of the given one.
// Otherwise, or without a hero, `id` is used.
void Projectile::SetProTipId(const std::string& id) {
    std::string tip = id;
    if (const Hero* hero = Hero::GetHero()) {
        if (hero->GamePlayState() == HeroGamePlayState::Vehicle)
            tip = "ID_TIP_DEATH_VEHICLE";
        else if (hero->GamePlayState() == HeroGamePlayState::RunNGun)
            tip = "ID_TIP_DEATH_RUN_N_GUN";
    }
    ContinueMenu::ProTipId(tip);
}

void Projectile::Awake() {
    // Keeps a repeated Awake from adding the handler twice, and lets OnDestroy remove just what
    // was added.
    if (registered) return;
    LevelController::onLevelReset.Add(this, &Projectile::OnLevelReset);
    registered = true;
}

void Projectile::OnDestroy() {
    if (!registered) return;
    LevelController::onLevelReset.Remove(this, &Projectile::OnLevelReset);
    registered = false;
}

void Projectile::FixedUpdate() {
    if (destroyed) return;
    // The hook comes first, so movement made in it is part of the new sample. The old sample must
    // be saved before fixedPosition is overwritten.
    OnProjectileFixedUpdate();
    positionLerpTime = engine::Time::FixedDeltaTime();
    lastFixedPosition = fixedPosition;
    fixedPosition = GetTransform()->GetPosition();
}

void Projectile::Update() {
    if (destroyed) return;
    OnProjectileUpdate();
}

void Projectile::LateUpdate() {
    if (destroyed) return;
    OnProjectileLateUpdate();
    if (!lerpPosition) return;
    const float step = engine::Time::FixedDeltaTime();
    // Counts down from a full step after each FixedUpdate. With a step of 0.02 and a frame of
    // 0.005, 0.015 remains and t is 0.75, so the visual sits a quarter of the way from the last
    // sample to the current one. At 0 it rests on the current sample until the next physics step.
    positionLerpTime = engine::Mathf::Clamp(positionLerpTime - engine::Time::DeltaTime(), 0.0f, step);
    const float t = engine::Mathf::InverseLerp(0.0f, step, positionLerpTime);
    lerpPosition->SetPosition(engine::Vector3::Lerp(fixedPosition, lastFixedPosition, t));
}

void Projectile::SetForward(const engine::Vector3& direction) {
    // A direction of almost no length gives no heading, so the old one stays. Squared lengths are
    // compared, hence the squared epsilon.
    if (direction.SqrMagnitude() <= engine::Vector3::kEpsilon * engine::Vector3::kEpsilon) return;
    GetTransform()->SetForward(direction);
}

}  // namespace zorvik
