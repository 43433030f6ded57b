#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Object.h"

namespace engine {

// A mixer asset: named groups (a "Master" group first) and exposed float parameters set and read by
// name ("MusicVolume" in dB, "LowPassFrequency" in Hz ...). Headless, the parameters are state only.
// The mixer owns its groups; they go with it.
class AudioMixer : public Object {
public:
    static AudioMixer* Create(std::string name);
    explicit AudioMixer(std::string name = "");
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup* AddGroup(std::string name);
    AudioMixerGroup* FindGroup(std::string_view name) const;
    // Groups whose name contains `text`, in creation order ("" gives all).
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view text) const;
    AudioMixerGroup* GetMaster() const { return groups.front().get(); }

    // Makes a parameter settable by name with its start value (kept for ClearFloat).
    void ExposeParameter(std::string name, float initialValue);
    // False when no parameter has that name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the start value.
    bool ClearFloat(std::string_view name);

private:
    struct Parameter {
        float value = 0.0f;
        float initial = 0.0f;
    };

    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::map<std::string, Parameter, std::less<>> parameters;
};

}  // namespace engine
