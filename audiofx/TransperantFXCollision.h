#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace zorvik {

struct ImpactInfo;

// A see-through surface: a shot passing through it leaves its effect where it passed.
class TransperantFXCollision : public engine::Behaviour {
public:
    // Receiver of "TriggerFXCollision": the effect at the impact point, facing the surface's own way.
    void TriggerFXCollision(const ImpactInfo& impactInfo);

    engine::Ref<engine::GameObject> impactEffect;
};

}  // namespace zorvik
