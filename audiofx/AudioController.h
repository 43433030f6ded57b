#pragma once

#include "audiofx/SoundEffectDefinition.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class AmbientSoundController;
class AudioVolumeControl;
class MusicController;

// The long-lived audio root: the object Global sounds play on, the default definition for sounds that
// come without one, and the long-lived audio controllers. A later root replaces an earlier one.
class AudioController : public engine::Behaviour {
public:
    static AudioController* GetInstance();
    static bool InstanceExists();
    // The definition used for every sound that comes without one; none before a root is made.
    static SoundEffectDefinition* DefaultAudioSourceSettings();

    void Awake() override;

    // Scene data.
    engine::Ref<MusicController> musicSource;
    engine::Ref<AmbientSoundController> ambientSource;
    engine::Ref<AudioVolumeControl> volumeControl;
    engine::Ref<SoundEffectDefinition> defaultAudioSourceSettings;
};

}  // namespace zorvik
