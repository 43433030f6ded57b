#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

struct ImpactInfo;

// A trigger volume that sets off every enemy bullet (tracers included) entering it.
class EnemyBulletInterceptor : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    // Collision-effect probes of passing shots reach it too; they change nothing here.
    void TriggerFXCollision(const ImpactInfo& impactInfo);
};

}  // namespace zorvik
