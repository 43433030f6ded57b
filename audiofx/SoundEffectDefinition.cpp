#include "audiofx/SoundEffectDefinition.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/math/Random.h"

namespace zorvik {

engine::AudioClip* SoundEffectDefinition::SelectClip() {
    const int count = static_cast<int>(clips.size());
    if (count == 0) return nullptr;
    if (count == 1) return clips.front().Get();

    int index = -1;
    switch (clipSelectionMethod) {
        case ClipSelectionType::Sequential:
            index = (previousClipIndex + 1) % count;
            break;
        case ClipSelectionType::SequentialManualReset:
            index = std::clamp(previousClipIndex + 1, 0, count - 1);
            break;
        case ClipSelectionType::RandomNoRepeat:
            if (previousClipIndex < 0 || count < 3) {
                index = engine::Random::Range(0, count);
            } else {
                // One slot fewer, stepping over the previous pick so it never repeats.
                index = engine::Random::Range(0, count - 1);
                if (index == previousClipIndex) ++index;
            }
            break;
    }
    if (index < 0) return nullptr;

    previousClipIndex = index;
    previousClip = clips[static_cast<size_t>(index)];
    engine::AudioClip* clip = previousClip.Get();
    if (!clip) engine::Log::Error("Null clip in definition: " + GetName(), this);
    return clip;
}

}  // namespace zorvik
