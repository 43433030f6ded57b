#include "missions/DangerShotWarning.h"

#include "combat/Projectile.h"
#include "core/runtime/ObjectPoolManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DangerShotWarning> registration{"DangerShotWarning"};
}  // namespace

void DangerShotWarning::StartDangerWarning(engine::Transform* muzzel, const float launchIn, const float delay) {
    destroyed = false;
    followMuzzle = muzzel;
    followProjectile.Reset();
    timeTillLaunch = launchIn;
    chargeDelay = delay;
}

void DangerShotWarning::SetProjectile(Projectile* projectile) {
    followMuzzle.Reset();
    followProjectile = projectile;
}

void DangerShotWarning::DestroyMe() {
    if (destroyed) return;
    destroyed = true;
    followMuzzle.Reset();
    followProjectile.Reset();
    ObjectPoolManager::DestroyPooled(GetGameObject());
}

void DangerShotWarning::LateUpdate() {
    if (destroyed) return;
    if (const engine::Transform* muzzle = followMuzzle.Get()) {
        GetTransform()->SetPosition(muzzle->GetPosition());
        return;
    }
    const Projectile* projectile = followProjectile.Get();
    if (!projectile || projectile->IsDestroyed()) {
        if (!followMuzzle) DestroyMe();
        return;
    }
    GetTransform()->SetPosition(projectile->GetTransform()->GetPosition());
}

}  // namespace zorvik
