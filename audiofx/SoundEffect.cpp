#include "audiofx/SoundEffect.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SoundEffect> registration{"SoundEffect"};
}  // namespace

float SoundEffect::GetMaxLength() {
    if (maxLengthCache > 0.0f) return maxLengthCache;
    // Definitions do not report their length yet, so a sound played through one counts as 0.
    if (soundEffectDefinition) return 0.0f;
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
