#pragma once

#include <string>
#include <vector>

#include "core/util/MinMaxValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// The data of one sound, an asset shared by the components that play it. For now the clips, how the
// next one is chosen and the volume range; the selection state is shared by every user.
class SoundEffectDefinition : public engine::Object {
public:
    enum class ClipSelectionType { RandomNoRepeat = 0, Sequential = 1, SequentialManualReset = 2 };

    SoundEffectDefinition() = default;
    explicit SoundEffectDefinition(std::string name) : engine::Object(std::move(name)) {}

    // The next clip, or none: none without clips; the only clip of a one-clip list (state untouched);
    // otherwise by clipSelectionMethod, remembered as the previous choice. A hole in the list logs.
    engine::AudioClip* SelectClip();
    // A fresh draw from volumeRange on every call.
    float Volume() { return volumeRange.RandomRange(); }

    // Scene data.
    MinMaxValue volumeRange{1.0f, 1.0f};
    ClipSelectionType clipSelectionMethod = ClipSelectionType::RandomNoRepeat;
    std::vector<engine::Ref<engine::AudioClip>> clips;

    engine::Ref<engine::AudioClip> previousClip;
    // -1 until a clip has been chosen from a list of two or more.
    int previousClipIndex = -1;
};

}  // namespace zorvik
