/*
 * Reduces four kinds of argument to two outcomes: a definition runs its recipe, and any other game
 * object is copied as a template. The overloads for a follower and for an untyped object only
 * convert their argument and pass it on to the other two, which return the empty result for null.
 */
#include "audiofx/EffectManager.h"

#include "audiofx/AttachedEffect.h"
#include "audiofx/EffectDefinition.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/RecycleObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace zorvik {

EffectInstance EffectManager::SpawnEffect(EffectDefinition* effect, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, engine::Transform* attachTo) {
    if (!effect) return {};
    return effect->SpawnEffect(position, rotation, attachTo);
}

EffectInstance EffectManager::SpawnEffect(engine::GameObject* effect, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, engine::Transform* attachTo) {
    if (!effect) return {};
    // The template itself is not copied in this case; the result holds what the recipe created.
    if (auto* definition = effect->GetComponent<EffectDefinition>()) return definition->SpawnEffect(position, rotation, attachTo);

    // A template without a recycler, or with one not marked as pooled, gets a plain instance.
    const RecycleObject* recycler = effect->GetComponent<RecycleObject>();
    engine::GameObject* made = recycler && recycler->pooled
                                   ? ObjectPoolManager::InstantiatePooled(effect, position, rotation)
                                   : engine::Instantiate(effect, position, rotation);
    EffectInstance result;
    result.spawnObjectInstance = made;
    if (made && attachTo) {
        // A copy without this component ignores the attach transform and stays at the given pose.
        if (auto* attached = made->GetComponent<AttachedEffect>()) {
            attached->Attach(attachTo);
            result.attachedEffectInstance = attached;
        }
    }
    return result;
}

EffectInstance EffectManager::SpawnEffect(AttachedEffect* effect, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, engine::Transform* attachTo) {
    if (!effect) return {};
    // Passing the owner object means that a definition beside the follower takes precedence.
    return SpawnEffect(effect->GetGameObject(), position, rotation, attachTo);
}

EffectInstance EffectManager::SpawnEffect(engine::Object* effect, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, engine::Transform* attachTo) {
    if (auto* definition = dynamic_cast<EffectDefinition*>(effect)) return SpawnEffect(definition, position, rotation, attachTo);
    return SpawnEffect(dynamic_cast<engine::GameObject*>(effect), position, rotation, attachTo);
}

}  // namespace zorvik
