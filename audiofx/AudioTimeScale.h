#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioMixer;
}

namespace zorvik {

// Feeds the game's time scale to the mixer, halfway toward 1 so slow motion is heard but not frozen.
class AudioTimeScale : public engine::Behaviour {
public:
    static constexpr const char* timeScaleName = "TimeScale";
    static constexpr const char* heroTimeScaleName = "HeroTimeScale";

    void Update() override;

    // Scene data.
    engine::Ref<engine::AudioMixer> mixer;
};

}  // namespace zorvik
