#pragma once

#include "combat/ImpactType.h"
#include "combat/WeaponId.h"
#include "combat/WeaponProjectileInfo.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class Callout;
class Shootable;
class Warhead;

// Turns an explosive object into a bomb: DetonateNow explodes its own warhead, with its own damage,
// force, impact type and weapon id, from the record in `projectileInfo` (the shot that set it off),
// counting one more link of the chain.
class ChainReaction : public engine::Behaviour {
public:
    ChainReaction() = default;
    // A clone keeps the tuned fields; its record and event start empty.
    ChainReaction(const ChainReaction& other);

    void DetonateNow();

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
    engine::Ref<engine::Transform> detonationLocator;

    WeaponProjectileInfo projectileInfo;
    engine::Event<> onChainReaction;
};

}  // namespace zorvik
