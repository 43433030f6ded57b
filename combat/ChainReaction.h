#pragma once

#include "combat/ImpactResult.h"
#include "combat/ImpactType.h"
#include "combat/WeaponId.h"
#include "combat/WeaponProjectileInfo.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Transform;
struct Collision;
}  // namespace engine

namespace zorvik {

class Callout;
class Health;
class Shootable;
class Warhead;

// Turns an explosive object into a bomb. The hit that kills it hands over its record; after a short
// delay (or, when asked, at the next contact once the delay is over) its own warhead goes off with
// its own damage, force, type and weapon id. Each link of a chain counts one more in the record's
// `chainReaction`, and from the second link on a callout shows the chain.
class ChainReaction : public engine::Behaviour {
public:
    ChainReaction() = default;
    // A copy keeps the tuned fields; its event starts empty and it is not armed.
    ChainReaction(const ChainReaction& other);

    // The kill hook: hits that do not kill are ignored.
    void OnImpact(const ImpactResult& impactResult);
    // Waits `delay` seconds of game time, then detonates or waits for a contact.
    engine::Task Detonate(float delay);
    // Explodes now with `projectileInfo`; a link that may not be set off by a chain ignores one.
    void DetonateNow();
    // `health` when set, else the shootable's.
    zorvik::Health* Health() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Event<> onChainReaction;

    // Tuned fields.
    bool canBeTriggeredFromChainReacted = true;
    float damage = 10.0f;
    int impactForce = 1000;
    ImpactType impactType = ImpactType::Explosion;
    WeaponId weaponId = WeaponId::BarrelExplosion;
    engine::Ref<Warhead> warhead;
    engine::Ref<engine::GameObject> warheadEffect;
    bool disableAfterReaction = true;
    engine::Ref<zorvik::Shootable> Shootable;
    engine::Ref<Callout> chainReactionCallout;
    WeaponProjectileInfo projectileInfo;
    engine::Ref<zorvik::Health> health;
    bool detonateOnImpact = false;
    float minDelay = 0.0f;
    float chainDelay = 0.5f;
    engine::Ref<engine::Transform> detonationLocator;
    // The delay is over and the next contact detonates.
    bool readyToDetonate = false;

private:
    void Unsubscribe();

    // Where the kill hook is subscribed, so that it comes off the same event.
    engine::Ref<zorvik::Health> subscribedHealth;
    engine::Ref<zorvik::Shootable> subscribedShootable;
};

}  // namespace zorvik
