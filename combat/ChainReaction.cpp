/*
 * Turns a kill into a delayed blast that can kill in turn and so set off further ones. A kill
 * reported by the health or the shootable stores the killing shot, the Detonate task waits, and
 * the blast then follows at once or, with `detonateOnImpact`, on a collision. The stored shot is
 * reused for the blast with this component's own values and a raised chain count, which tells the
 * next object that its kill came from a chain.
 */
#include "combat/ChainReaction.h"

#include <algorithm>

#include "combat/Health.h"
#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "screens/Callout.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ChainReaction> registration{"ChainReaction", [](auto& c) {
    c.Method("DetonateNow", &ChainReaction::DetonateNow)
        .Field("canBeTriggeredFromChainReacted", &ChainReaction::canBeTriggeredFromChainReacted)
        .Field("damage", &ChainReaction::damage)
        .Field("impactForce", &ChainReaction::impactForce)
        .Field("impactType", &ChainReaction::impactType)
        .Field("weaponId", &ChainReaction::weaponId)
        .Field("warhead", &ChainReaction::warhead)
        .Field("warheadEffect", &ChainReaction::warheadEffect)
        .Field("disableAfterReaction", &ChainReaction::disableAfterReaction)
        .Field("Shootable", &ChainReaction::Shootable)
        .Field("chainReactionCallout", &ChainReaction::chainReactionCallout)
        .Field("health", &ChainReaction::health)
        .Field("detonateOnImpact", &ChainReaction::detonateOnImpact)
        .Field("minDelay", &ChainReaction::minDelay)
        .Field("chainDelay", &ChainReaction::chainDelay)
        .Field("detonationLocator", &ChainReaction::detonationLocator);
}};
}  // namespace

// The subscribed references are left out on purpose: the clone has added no handler yet and does
// so in its own OnEnable.
ChainReaction::ChainReaction(const ChainReaction& other)
    : Behaviour(other),
      canBeTriggeredFromChainReacted(other.canBeTriggeredFromChainReacted),
      damage(other.damage),
      impactForce(other.impactForce),
      impactType(other.impactType),
      weaponId(other.weaponId),
      warhead(other.warhead),
      warheadEffect(other.warheadEffect),
      disableAfterReaction(other.disableAfterReaction),
      Shootable(other.Shootable),
      chainReactionCallout(other.chainReactionCallout),
      projectileInfo(other.projectileInfo),
      health(other.health),
      detonateOnImpact(other.detonateOnImpact),
      minDelay(other.minDelay),
      chainDelay(other.chainDelay),
      detonationLocator(other.detonationLocator) {}

zorvik::Health* ChainReaction::Health() const {
    if (zorvik::Health* own = health.Get()) return own;
    const zorvik::Shootable* target = Shootable.Get();
    return target ? target->Health.Get() : nullptr;
}

void ChainReaction::OnEnable() {
    // Dropping earlier handlers first keeps a repeated enable from subscribing twice.
    Unsubscribe();
    // The shootable is listened to only when no own health is set, so one kill is not reported
    // through both.
    if (zorvik::Health* own = health.Get()) {
        own->onImpact.Add(this, &ChainReaction::OnImpact);
        subscribedHealth = own;
    } else if (zorvik::Shootable* target = Shootable.Get()) {
        target->onImpact.Add(this, &ChainReaction::OnImpact);
        subscribedShootable = target;
    }
    readyToDetonate = false;
}

void ChainReaction::OnDisable() {
    StopAllTasks();
    Unsubscribe();
    readyToDetonate = false;
}

void ChainReaction::Unsubscribe() {
    // Works from the remembered sources, so the handler is still removed if `health` or
    // `Shootable` was reassigned after enabling.
    if (zorvik::Health* own = subscribedHealth.Get()) own->onImpact.Remove(this, &ChainReaction::OnImpact);
    if (zorvik::Shootable* target = subscribedShootable.Get()) target->onImpact.Remove(this, &ChainReaction::OnImpact);
    subscribedHealth.Reset();
    subscribedShootable.Reset();
}

void ChainReaction::OnImpact(const ImpactResult& impactResult) {
    if (!impactResult.wasKilled) return;
    projectileInfo = impactResult.impactInfo.weaponProjectileInfo;
    const ImpactType kind = impactResult.impactInfo.type;
    // Only flame and explosion kills use `chainDelay`, and the longer delay wins: with minDelay
    // 0.1 and chainDelay 0.3 an explosion waits 0.3, other kinds 0.1.
    const float delay = kind == ImpactType::Flame || kind == ImpactType::Explosion ? chainDelay : 0.0f;
    // A newer kill report replaces a running countdown, so two never run side by side.
    StopAllTasks();
    StartTask(Detonate(std::max(minDelay, delay)));
}

engine::Task ChainReaction::Detonate(float delay) {
    // Counts whole frames: a delay of 0.05 at 0.02 per frame ends after three. A delay of zero
    // skips the wait.
    while (delay > 0.0f) {
        co_await engine::NextFrame{};
        delay -= engine::Time::DeltaTime();
    }
    if (detonateOnImpact)
        readyToDetonate = true;
    else
        DetonateNow();
}

void ChainReaction::OnCollisionEnter(const engine::Collision&) {
    if (readyToDetonate) DetonateNow();
}

void ChainReaction::DetonateNow() {
    engine::Transform* own = GetTransform();
    // A shot with a chain count of 0 comes from outside a chain. With the flag on, any count
    // detonates and a positive one also shows the callout; with it off, a count of 1 returns here,
    // so there is no blast, no deactivation and no event.
    if (canBeTriggeredFromChainReacted) {
        if (projectileInfo.chainReaction > 0 && chainReactionCallout)
            ObjectPoolManager::InstantiatePooled(chainReactionCallout.Get(), own->GetPosition(), engine::Quaternion::Identity());
    } else if (projectileInfo.chainReaction != 0) {
        return;
    }
    // A fresh shot id: the same-shot rule would otherwise swallow the blast on whatever the killing
    // shot (or the previous link) already hit.
    projectileInfo.Initialise();
    projectileInfo.headshotDamageBonus = 0.0f;
    projectileInfo.chainReaction += 1;
    projectileInfo.projectileTemplate = nullptr;
    projectileInfo.warhead = warhead;
    projectileInfo.warheadImpactEffect = warheadEffect;
    projectileInfo.damage = damage;
    projectileInfo.impactForce = static_cast<float>(impactForce);
    projectileInfo.impactType = impactType;
    projectileInfo.weaponId = weaponId;

    // The locator takes priority, then the shootable's rigid body at its centre of mass, then this
    // object's own position.
    engine::Vector3 position = own->GetPosition();
    const zorvik::Shootable* target = Shootable.Get();
    if (const engine::Transform* locator = detonationLocator.Get())
        position = locator->GetPosition();
    else if (const engine::Rigidbody* body = target ? target->Rigidbody.Get() : nullptr)
        position = body->WorldCenterOfMass();
    if (Warhead* head = warhead.Get()) head->Detonate(projectileInfo, position, own->GetRotation());
    if (disableAfterReaction) GetGameObject()->SetActive(false);
    // Raised last, so listeners run after the blast and find the object already switched off if
    // `disableAfterReaction` is set.
    onChainReaction.Raise();
}

}  // namespace zorvik
