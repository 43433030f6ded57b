/*
 * Stores the owning mixer behind a Ref handle, which GetAudioMixer resolves on each call.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer* mixer) : Object(std::move(name)), audioMixer(mixer) {}

AudioMixer* AudioMixerGroup::GetAudioMixer() const { return audioMixer.Get(); }

}  // namespace engine
