#pragma once

#include "audiofx/EffectInstance.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class EffectDefinition;

// Spawns an effect at a pose, optionally attached to a moving object. Nothing is played yet: every
// spawn gives the empty result.
class EffectManager {
public:
    static EffectInstance SpawnEffect(const EffectDefinition* effect, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* attachTo);
    static EffectInstance SpawnEffect(const engine::GameObject* effect, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* attachTo);
};

}  // namespace zorvik
