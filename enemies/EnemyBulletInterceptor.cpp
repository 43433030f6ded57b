/*
 * Detonates an enemy bullet when its collider enters the trigger volume: OnTriggerEnter looks for
 * an EnemyBullet on the collider's own object, passes over one already destroyed and calls
 * Detonate on the rest. The reflected TriggerFXCollision has an empty body.
 */
#include "enemies/EnemyBulletInterceptor.h"

#include "combat/ImpactInfo.h"
#include "enemies/EnemyBullet.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyBulletInterceptor> registration{"EnemyBulletInterceptor", [](auto& c) {
    c.Method("TriggerFXCollision", &EnemyBulletInterceptor::TriggerFXCollision);
}};
}  // namespace

void EnemyBulletInterceptor::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (EnemyBullet* bullet = other->GetGameObject()->GetComponent<EnemyBullet>(); bullet && !bullet->IsDestroyed())
        bullet->Detonate();
}

void EnemyBulletInterceptor::TriggerFXCollision(const ImpactInfo& /*impactInfo*/) {}

}  // namespace zorvik
