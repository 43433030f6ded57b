#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// A hero trigger volume that also serves as the respawn checkpoint. For now only the stored
// checkpoint and the respawn there.
class HeroMovementStateTrigger : public engine::Behaviour {
public:
    // Respawns the hero at the stored checkpoint; nothing without one.
    static void TriggerCheckpoint(bool wasAlive);

    static engine::Ref<HeroMovementStateTrigger> checkpoint;
};

}  // namespace zorvik
