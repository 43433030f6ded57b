#pragma once

#include <vector>

#include "audiofx/SoundEffectDefinition.h"
#include "core/util/MinMaxValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// A sound carried by a scene object. For now only what recycling reads: how long it plays.
class SoundEffect : public engine::Behaviour {
public:
    engine::Ref<SoundEffectDefinition> soundEffectDefinition;
    std::vector<engine::Ref<engine::AudioClip>> clips;
    MinMaxValue pitchRange{1.0f, 1.0f};
    engine::Ref<engine::AudioSource> audioSource;

    // Seconds from a play until the sound ends; the first positive answer is kept.
    float GetMaxLength();

private:
    float maxLengthCache = -1.0f;
};

}  // namespace zorvik
