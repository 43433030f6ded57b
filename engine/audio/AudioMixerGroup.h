#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class AudioMixer;

// A bus of a mixer that sources send to. Groups compare by identity through their handles.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(std::string name, AudioMixer* mixer);

    AudioMixer* GetAudioMixer() const;

private:
    Ref<AudioMixer> audioMixer;
};

}  // namespace engine
