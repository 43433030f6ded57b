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

// Turns an explosive object into a bomb: its own warhead goes off with its own damage, force, type
// and weapon id, starting from the record of the shot that set it off. Each link of a chain counts
// one more in the record's `chainReaction`.
class ChainReaction : public engine::Behaviour {
public:
    ChainReaction() = default;
    // A copy keeps the tuned fields; its event starts empty.
    ChainReaction(const ChainReaction& other);

    // Explodes now with `projectileInfo`; a link that may not be set off by a chain ignores one.
    void DetonateNow();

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
    engine::Ref<engine::Transform> detonationLocator;

    WeaponProjectileInfo projectileInfo;
};

}  // namespace zorvik
