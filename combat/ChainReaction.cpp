#include "combat/ChainReaction.h"

#include "combat/Shootable.h"
#include "combat/Warhead.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "screens/Callout.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ChainReaction> registration{"ChainReaction", [](auto& c) {
    c.Method("DetonateNow", &ChainReaction::DetonateNow)
        .Field("canBeTriggeredFromChainReacted", &ChainReaction::canBeTriggeredFromChainReacted)
        .Field("damage", &ChainReaction::damage)
        .Field("impactForce", &ChainReaction::impactForce)
        .Field("warhead", &ChainReaction::warhead)
        .Field("warheadEffect", &ChainReaction::warheadEffect)
        .Field("disableAfterReaction", &ChainReaction::disableAfterReaction)
        .Field("Shootable", &ChainReaction::Shootable)
        .Field("detonationLocator", &ChainReaction::detonationLocator);
}};
}  // namespace

ChainReaction::ChainReaction(const ChainReaction& other)
    : engine::Behaviour(other),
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
      detonationLocator(other.detonationLocator) {}

void ChainReaction::DetonateNow() {
    if (canBeTriggeredFromChainReacted) {
        if (projectileInfo.chainReaction > 0 && chainReactionCallout)
            ObjectPoolManager::InstantiatePooled(chainReactionCallout.Get(), GetTransform()->GetPosition(),
                                                 engine::Quaternion::Identity());
    } else if (projectileInfo.chainReaction != 0) {
        return;
    }
    projectileInfo.headshotDamageBonus = 0.0f;
    ++projectileInfo.chainReaction;
    projectileInfo.projectileTemplate = nullptr;
    projectileInfo.warhead = warhead;
    projectileInfo.warheadImpactEffect = warheadEffect;
    projectileInfo.damage = damage;
    projectileInfo.impactForce = static_cast<float>(impactForce);
    projectileInfo.impactType = impactType;
    projectileInfo.weaponId = weaponId;

    engine::Vector3 position = GetTransform()->GetPosition();
    const zorvik::Shootable* target = Shootable.Get();
    if (const engine::Transform* locator = detonationLocator.Get()) position = locator->GetPosition();
    else if (const engine::Rigidbody* body = target ? target->Rigidbody.Get() : nullptr) position = body->WorldCenterOfMass();
    if (Warhead* head = warhead.Get()) head->Detonate(projectileInfo, position, GetTransform()->GetRotation());
    if (disableAfterReaction) GetGameObject()->SetActive(false);
    onChainReaction.Raise();
}

}  // namespace zorvik
