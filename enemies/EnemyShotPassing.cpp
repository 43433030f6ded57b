/*
 * Sorts a contact by layer first and then by the type of projectile that owns the collider.
 */
#include "enemies/EnemyShotPassing.h"

#include "combat/Projectile.h"
#include "core/save/Constants.h"
#include "enemies/EnemyArcingBullet.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyDangerGrenade.h"
#include "enemies/EnemyDangerHomingMissile.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"

namespace zorvik {

bool EnemyShotPassing::PassesThrough(const engine::Collider& other) {
    const engine::GameObject* object = other.GetGameObject();
    if (!object) return false;
    if (object->GetLayer() == engine::Layers::NameToLayer(Constants::Layers::Enemy)) return true;
    // The collider may sit on a child of the shot, so the search goes up through the parents. With
    // no projectile found, each cast of the null pointer gives null and the contact counts as a
    // hit.
    const Projectile* shot = object->GetComponentInParent<Projectile>(true);
    return dynamic_cast<const EnemyBullet*>(shot) || dynamic_cast<const EnemyArcingBullet*>(shot) ||
           dynamic_cast<const EnemyDangerGrenade*>(shot) || dynamic_cast<const EnemyDangerHomingMissile*>(shot);
}

}  // namespace zorvik
