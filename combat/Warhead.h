#pragma once

#include "combat/ImpactInfo.h"
#include "combat/WeaponProjectileInfo.h"
#include "engine/events/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

class AttachedEffect;

// Decides what a shot did when it arrived. The base only forwards `Detonate` to `onDetonate`, which
// each kind binds to its own handler when constructed (copies made by Instantiate bind again), and
// offers the two effects every kind spawns. One component serves every shot that names it.
class Warhead : public engine::Behaviour {
public:
    using DetonateEvent =
        engine::Event<const WeaponProjectileInfo&, const engine::Vector3&, const engine::Quaternion&>;

    Warhead();
    Warhead(const Warhead& other);

    // The record is passed by value: what a handler changes never reaches the caller.
    void Detonate(WeaponProjectileInfo projectileInfo, engine::Vector3 position, engine::Quaternion rotation);
    // The record's impact effect at the pose, attached to nothing; nothing when it has none.
    void SpawnWarheadEffect(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                            const engine::Quaternion& rotation);
    // `targetAttachedEffect` at the pose, following attachTransform; nothing when it is unset.
    void SpawnTargetAttachedEffect(engine::Transform* attachTransform, const engine::Vector3& position,
                                   const engine::Quaternion& rotation);

    // Scratch record every hit resets and fills before `Shootable::Impact`.
    ImpactInfo impactInfo;
    DetonateEvent onDetonate;
    // Scene data.
    bool attachedEffectOnlyOnDeepestImpact = false;
    engine::Ref<AttachedEffect> targetAttachedEffect;
};

// Only visual: the target-attached effect on the aimed target and the impact effect.
class FXWarhead : public Warhead {
public:
    FXWarhead();
    FXWarhead(const FXWarhead& other);

private:
    void OnDetonate(const WeaponProjectileInfo& projectileInfo, const engine::Vector3& position,
                    const engine::Quaternion& rotation);
};

}  // namespace zorvik
