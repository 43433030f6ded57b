#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class LevelSequence;
class Motorcycle;

// Beside a sequence step: when the step starts the hero gets off the motorcycle, and the step ends.
class MorotcycleDismountTrigger : public engine::Behaviour {
public:
    void Awake() override;

    engine::Ref<Motorcycle> motorcycle;

private:
    void OnSequenceStart(LevelSequence* sequence);
};

}  // namespace zorvik
