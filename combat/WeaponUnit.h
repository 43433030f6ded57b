#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zorvik {

class SharedParticleEmitter;

// The parts of one unit of a weapon model with several muzzles, named as a weapon names its own.
// Data only: nothing in the game reads it.
class WeaponUnit : public engine::Behaviour {
public:
    // Scene data.
    float adjustAimAngle = 0.0f;
    bool lookAtTarget = true;
    engine::Ref<engine::GameObject> hideWhenEmpty;
    engine::Ref<engine::GameObject> showWhenAiming;
    engine::Ref<engine::GameObject> hideWhenAiming;
    engine::Ref<engine::Transform> primaryAttachment;
    engine::Ref<engine::Transform> secondaryAttachment;
    std::vector<engine::Ref<engine::Transform>> muzzels;
    engine::Ref<SharedParticleEmitter> bulletCasings;
};

}  // namespace zorvik
