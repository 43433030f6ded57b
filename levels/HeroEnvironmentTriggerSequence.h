#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"
#include "levels/LevelSequence.h"

namespace zorvik {

class HeroEnvironmentTrigger;

// A step that fires every trigger volume on its own object, as if the hero had entered them; with a
// blocking volume it first waits for that volume to fire more often than this step has.
class HeroEnvironmentTriggerSequence : public LevelSequence {
public:
    HeroEnvironmentTriggerSequence();
    HeroEnvironmentTriggerSequence(const HeroEnvironmentTriggerSequence& other);

    bool CanTrigger() const;

    engine::Ref<HeroEnvironmentTrigger> blockingTrigger;
    int triggerCount = 0;

private:
    void Subscribe();
    void Trigger(LevelSequence* sequence);
    void OnReset(LevelSequence* sequence);
    void OnEnded(LevelSequence* sequence);
    void FireTriggers();
    void StopWaiting();

    engine::Ref<HeroEnvironmentTrigger> waitingOn;
    uint64_t triggerToken = 0;
    uint64_t resumeToken = 0;
};

}  // namespace zorvik
