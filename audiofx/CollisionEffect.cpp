/*
 * Spawns the effect at the object's own position, not at the contact point, with identity rotation
 * and no parent, so it is not attached to the object. An empty template spawns nothing.
 */
#include "audiofx/CollisionEffect.h"

#include "audiofx/EffectManager.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<CollisionEffect> registration{
    "CollisionEffect", [](auto& c) { c.Field("collisionEffect", &CollisionEffect::collisionEffect); }};
}  // namespace

void CollisionEffect::OnCollisionEnter(const engine::Collision& /*collision*/) {
    EffectManager::SpawnEffect(collisionEffect.Get(), GetTransform()->GetPosition(), engine::Quaternion::Identity(),
                               nullptr);
}

}  // namespace zorvik
