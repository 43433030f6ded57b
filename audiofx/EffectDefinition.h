#pragma once

#include <vector>

#include "audiofx/EffectInstance.h"
#include "audiofx/SharedParticleEmitter.h"
#include "core/util/MinMaxValue.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class CameraShakeEffect;
class SoundEffectDefinition;

// One burst of an effect into a shared particle system. Only the template, count and offsets are
// read; the rest mirrors an emitter's settings for the scene.
struct ParticleSpawnParameters {
    engine::Ref<engine::ParticleSystem> sharedParticleSystem;
    MinMaxValue emitCount;
    engine::Vector3 offsetPosition;
    engine::Vector3 offsetRotation;
    SharedParticleEmitter::Orientation inheritRotation = SharedParticleEmitter::Orientation::InheritRotation;
    bool scaleSystem = false;
    float systemScaleFactor = 1.0f;
    float globalMovementVelocityFactor = 0.0f;
    bool uniformCirularDistribution = false;
    bool uniformSceenSize = false;
    float uniformSceenSizeBaseDistance = 10.0f;
};

// The recipe of an effect on an effect template: sounds, bursts into shared particle systems, a
// one-shot shake, the screen flash or damage vignette, an attached follower and one spawned object.
class EffectDefinition : public engine::Behaviour {
public:
    // Plays the recipe at the pose; with an attach parent the sounds follow it and the attached
    // effect is attached to it.
    EffectInstance SpawnEffect(const engine::Vector3& position, const engine::Quaternion& rotation,
                               engine::Transform* attachParent);
    // At the transform's pose, attached to it.
    EffectInstance SpawnEffect(engine::Transform* transform);

    // Scene data.
    std::vector<engine::Ref<SoundEffectDefinition>> soundEffects;
    std::vector<ParticleSpawnParameters> particleEffects;
    engine::Ref<CameraShakeEffect> cameraShake;
    engine::Ref<AttachedEffect> attachedEffect;
    bool pooled = true;
    engine::Ref<engine::GameObject> spawnObject;
    bool screenFlash = false;
    bool damageScreen = false;
};

}  // namespace zorvik
