#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/HeroAnimationStates.h"

namespace zorvik {

class LevelSequence;
class Motorcycle;

// Beside a sequence step: when the step starts the hero mounts the motorcycle, and the step ends.
class MorotcycleMountTrigger : public engine::Behaviour {
public:
    void Awake() override;

    engine::Ref<Motorcycle> motorcycle;
    HeroAnimationStates mountAnimation = HeroAnimationStates::MotorcycleMount;

private:
    void OnSequenceStart(LevelSequence* sequence);
};

}  // namespace zorvik
