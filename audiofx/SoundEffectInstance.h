#pragma once

#include "audiofx/SoundEffectDefinition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// One sound started by the sound effect manager.
struct SoundEffectInstance {
    engine::Ref<SoundEffectDefinition> definition;
    engine::Ref<engine::GameObject> source;
    float delay = 0.0f;
    float depth = 0.0f;
};

}  // namespace zorvik
