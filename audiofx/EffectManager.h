#pragma once

#include "audiofx/EffectInstance.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Object;
class Transform;
}  // namespace engine

namespace zorvik {

class AttachedEffect;
class EffectDefinition;

// The one call that plays an effect at a pose, optionally attached to a moving object: an effect
// definition plays its recipe, a plain template is instantiated (from the pool when it recycles
// itself through it). None gives the empty result.
class EffectManager {
public:
    static EffectInstance SpawnEffect(EffectDefinition* effect, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* attachTo);
    // A template carrying a definition plays it; any other is instantiated at the pose and, with an
    // attach transform, its attached effect is attached.
    static EffectInstance SpawnEffect(engine::GameObject* effect, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* attachTo);
    static EffectInstance SpawnEffect(AttachedEffect* effect, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* attachTo);
    // A definition or a template, told apart by type; anything else counts as none.
    static EffectInstance SpawnEffect(engine::Object* effect, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, engine::Transform* attachTo);
};

}  // namespace zorvik
