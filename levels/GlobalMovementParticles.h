#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace zorvik {

// Makes a particle system's particles travel with the world scroll and, when asked, feel its air
// resistance as a force. It re-tunes the system every frame while updateSelf is set; the shared
// particle manager clears that flag on its shared systems and calls UpdateSystem itself when the
// scroll changes.
class GlobalMovementParticles : public engine::Behaviour {
public:
    void UpdateSystem();
    engine::Task UpdateSelf();

    void Awake() override;

    engine::Ref<engine::ParticleSystem> emitter;
    bool globalMovement = true;
    bool airResistance = false;
    float globalMovementAirResistance = 1.0f;
    bool updateSelf = true;
};

}  // namespace zorvik
