#pragma once

#include "combat/ImpactInfo.h"
#include "combat/ImpactType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

class EffectDefinition;

// The impact effects of a target, one template object and one effect definition per kind of hit.
class ShootableImpactEffects : public engine::Behaviour {
public:
    // What a hit of `type` shows: the kind's own entries, else the generic ones (a definition
    // before a template); a Flame hit never shows anything.
    struct Pick {
        engine::GameObject* effectTemplate = nullptr;
        EffectDefinition* definition = nullptr;
    };
    Pick PickImpactEffect(ImpactType type) const;

    // The picked effect at the hit's point, facing along its surface normal; the definition wins.
    void SpawnImpactEffect(const ImpactInfo& impactInfo) const;
    static void InstantiateEffect(EffectDefinition* effect, const engine::Vector3& position,
                                  const engine::Quaternion& rotation);
    static void InstantiateEffect(engine::GameObject* effect, const engine::Vector3& position,
                                  const engine::Quaternion& rotation);

    // Scene data.
    engine::Ref<engine::GameObject> genericImpactEffect;
    engine::Ref<engine::GameObject> bulletImpactEffect;
    engine::Ref<engine::GameObject> explosionImpactEffect;
    engine::Ref<engine::GameObject> plasmaImpactEffect;
    engine::Ref<engine::GameObject> lightningImpactEffect;
    engine::Ref<engine::GameObject> projectileImpactEffect;
    engine::Ref<EffectDefinition> genericImpact;
    engine::Ref<EffectDefinition> bulletImpact;
    engine::Ref<EffectDefinition> explosionImpact;
    engine::Ref<EffectDefinition> plasmaImpact;
    engine::Ref<EffectDefinition> lightningImpact;
    engine::Ref<EffectDefinition> projectileImpact;
};

}  // namespace zorvik
