#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class SoundEffectDefinition;
class StatDisplayBase;

// A tick for each step of its display's blend, rising in pitch from the definition's lowest to its
// highest as the blend advances, at most one per playInterval of level time.
class StatCounterSoundEffect : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    engine::Ref<SoundEffectDefinition> soundDefinition;
    float playInterval = 0.05f;
    engine::Ref<StatDisplayBase> display;

    float lastPlayTime = -1000.0f;

private:
    void OnDisplayChanged(float newValue, float previous, float target);
    engine::Ref<StatDisplayBase> subscribed;
};

}  // namespace zorvik
