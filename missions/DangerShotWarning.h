#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace zorvik {

class Projectile;

// The in-world warning of a danger shot, from the pool. For now it follows the muzzle while it
// charges, follows its projectile once launched, and goes back to the pool once.
class DangerShotWarning : public engine::Behaviour {
public:
    void StartDangerWarning(engine::Transform* muzzel, float timeTillLaunch, float delay);
    void SetProjectile(Projectile* projectile);
    void DestroyMe();

    void LateUpdate() override;

    engine::Ref<engine::Transform> followMuzzle;
    engine::Ref<Projectile> followProjectile;
    float timeTillLaunch = 0.0f;
    float chargeDelay = 0.0f;
    bool destroyed = false;
};

}  // namespace zorvik
