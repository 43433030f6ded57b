/*
 * Keeps a mixer's groups in creation order and its parameters in a map by name. Lookups return
 * null or false on a miss and log nothing; a parameter must be exposed before it can be set, read
 * or cleared.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/scene/World.h"

namespace engine {

AudioMixer* AudioMixer::Create(std::string name) { return World::CreateAsset<AudioMixer>(std::move(name)); }

// GetMaster takes the front group, so this must be the first one added.
AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) { AddGroup("Master"); }

AudioMixerGroup* AudioMixer::AddGroup(std::string name) {
    groups.push_back(std::make_unique<AudioMixerGroup>(std::move(name), this));
    return groups.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups)
        if (g->GetName() == name) return g.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view text) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& g : groups)
        if (g->GetName().find(text) != std::string::npos) found.push_back(g.get());
    return found;
}

void AudioMixer::ExposeParameter(std::string name, float initialValue) {
    // Exposing an existing name again overwrites both its current value and its start value.
    parameters[std::move(name)] = {initialValue, initialValue};
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = parameters.find(name);
    if (it == parameters.end()) return false;
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto it = parameters.find(name);
    // On a miss the caller's variable is left untouched.
    if (it == parameters.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = parameters.find(name);
    if (it == parameters.end()) return false;
    it->second.value = it->second.initial;
    return true;
}

}  // namespace engine
