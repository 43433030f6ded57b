#pragma once

#include <deque>

#include "audiofx/SoundEffectInstance.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Plays sound definitions; one live manager.
class SoundEffectManager : public engine::Behaviour {
public:
    // None for a missing definition or without a live manager. With no source object the sound
    // plays on the manager's own object.
    static SoundEffectInstance* Play(SoundEffectDefinition* definition, engine::GameObject* source, float delay,
                                     float depth);
    static SoundEffectManager* GetInstance();

    void Awake() override;
    void OnDestroy() override;

    // The most recent sounds, oldest first.
    std::deque<SoundEffectInstance> playing;
    static constexpr size_t kVoices = 32;

private:
    static engine::Ref<SoundEffectManager> instance;
};

}  // namespace zorvik
