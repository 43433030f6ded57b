#include "audiofx/SoundEffect.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SoundEffect> registration{"SoundEffect"};
}  // namespace

float SoundEffect::GetMaxLength() {
    if (maxLengthCache > 0.0f) return maxLengthCache;
    if (SoundEffectDefinition* definition = soundEffectDefinition.Get()) {
        const float fromDefinition = definition->GetMaxLength(0);
        if (fromDefinition > 0.0f) maxLengthCache = fromDefinition;
        return fromDefinition;
    }
    float length = 0.0f;
    if (!clips.empty()) {
        for (const auto& clip : clips)
            if (clip && clip->GetLength() > length) length = clip->GetLength();
    } else if (audioSource && audioSource->clip) {
        length = audioSource->clip->GetLength();
    }
    // A higher pitch plays the clip faster.
    const float lowestPitch = pitchRange.Min();
    if (lowestPitch > 0.0f) length /= lowestPitch;
    if (length > 0.0f) maxLengthCache = length;
    return length;
}

}  // namespace zorvik
