#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class AttachedEffect;

// The result of an effect spawn: the created object and the attached effect, either may be none.
struct EffectInstance {
    engine::Ref<engine::GameObject> spawnObjectInstance;
    engine::Ref<AttachedEffect> attachedEffectInstance;
};

}  // namespace zorvik
