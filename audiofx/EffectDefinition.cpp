/*
 * Runs a recipe in a fixed order: sounds, particle bursts, camera effects, then created objects.
 * The particle systems are shared, so they are borrowed and put back, while the follower and the
 * spawned object are new instances, pooled or not by one common flag. Only those two are returned
 * to the caller.
 */
#include "audiofx/EffectDefinition.h"

#include "audiofx/AttachedEffect.h"
#include "audiofx/SharedParticleManager.h"
#include "audiofx/SoundEffectManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "hero/CameraShakeEffect.h"
#include "hero/HeroCamera.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EffectDefinition> registration{"EffectDefinition"};

engine::GameObject* Create(engine::GameObject* templateObject, const engine::Vector3& position,
                           const engine::Quaternion& rotation, bool pooled) {
    if (pooled) return ObjectPoolManager::InstantiatePooled(templateObject, position, rotation);
    return engine::Instantiate(templateObject, position, rotation);
}
}  // namespace

EffectInstance EffectDefinition::SpawnEffect(engine::Transform* transform) {
    if (!transform) return {};
    return SpawnEffect(transform->GetPosition(), transform->GetRotation(), transform);
}

EffectInstance EffectDefinition::SpawnEffect(const engine::Vector3& position, const engine::Quaternion& rotation,
                                             engine::Transform* attachParent) {
    for (const auto& sound : soundEffects) {
        if (attachParent)
            SoundEffectManager::Play(sound.Get(), attachParent->GetGameObject(), 0.0f, 0);
        else
            SoundEffectManager::Play(sound.Get(), position, 0.0f, 0);
    }

    for (ParticleSpawnParameters& entry : particleEffects) {
        engine::ParticleSystem* system = SharedParticleManager::GetSharedParticleEffect(entry.sharedParticleSystem.Get());
        if (!system) continue;
        engine::Transform* t = system->GetTransform();
        // The local pose is saved because other effects use the same system; without restoring it
        // after the emit, the system would stay at this effect's place.
        const engine::Vector3 localPosition = t->GetLocalPosition();
        const engine::Quaternion localRotation = t->GetLocalRotation();
        // The position offset is added along world axes and does not turn with the effect: an
        // offset of (1, 0, 0) moves it along world x even when the rotation is 90 degrees. The
        // rotation offset is applied after the spawn rotation.
        t->SetPositionAndRotation(position + entry.offsetPosition, engine::Quaternion::Euler(entry.offsetRotation) * rotation);
        system->Emit(entry.emitCount.RandomRangeInt(engine::Random::Cosmetic()));
        t->SetLocalPosition(localPosition);
        t->SetLocalRotation(localRotation);
    }

    if (CameraShakeEffect* shake = cameraShake.Get()) shake->ShakeOneshot(position);
    if (screenFlash) HeroCamera::StartFlashScreenEffect();
    if (damageScreen) HeroCamera::StartDamageScreenEffect();

    EffectInstance result;
    if (const AttachedEffect* follower = attachedEffect.Get()) {
        engine::GameObject* made = Create(follower->GetGameObject(), position, rotation, pooled);
        AttachedEffect* effect = made ? made->GetComponent<AttachedEffect>() : nullptr;
        // Without a parent the follower is still created and returned, only unattached.
        if (effect && attachParent) effect->Attach(attachParent);
        result.attachedEffectInstance = effect;
    }
    // The spawned object takes the pose but is never attached to the parent.
    if (engine::GameObject* templateObject = spawnObject.Get())
        result.spawnObjectInstance = Create(templateObject, position, rotation, pooled);
    return result;
}

}  // namespace zorvik
