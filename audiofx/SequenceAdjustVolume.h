#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class LevelSequence;
class SoundEffect;

// Blends a sound component's volume when its level sequence step starts.
class SequenceAdjustVolume : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<SoundEffect> soundEffect;
    float volume = 1.0f;
    float blendTime = 0.0f;
    engine::Ref<LevelSequence> sequence;

private:
    void OnSequenceStart(LevelSequence* step);

    engine::Ref<LevelSequence> subscribed;
};

}  // namespace zorvik
