/*
 * Turns the gun's transform from Update while alive is set; the owner's onKilled clears the flag,
 * which ends the aiming, and the next OnEnable sets it again.
 */
#include "enemies/EnemyGun.h"

#include "core/util/SceneObjectExtensions.h"
#include "enemies/Enemy.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EnemyGun> registration{"EnemyGun"};
}  // namespace

void EnemyGun::Awake() {
    enemy = SceneObjectExtensions::GetComponentInParents<Enemy>(GetGameObject(), true);
    if (Enemy* owner = enemy.Get()) owner->onKilled.Add(this, &EnemyGun::OnKilled);
}

void EnemyGun::OnDestroy() {
    if (Enemy* owner = enemy.Get()) owner->onKilled.Remove(this, &EnemyGun::OnKilled);
}

void EnemyGun::OnEnable() {
    hero = Hero::GetHero();
    parent = GetTransform()->GetParent();
    alive = true;
}

void EnemyGun::Update() {
    if (!alive) return;
    if (!hero) hero = Hero::GetHero();
    const Hero* target = hero.Get();
    if (!target) return;
    engine::Transform* own = GetTransform();
    const engine::Vector3 a = target->EnemyAimPosition();
    const engine::Vector3 g = own->GetPosition();
    const engine::Vector3 d = (a - g).Normalized();
    if (engine::Vector3::Dot(own->Forward(), d) >= aimedDot) return;
    const engine::Transform* up = parent.Get();
    // The target is the hero's point mirrored through the gun, so forward points away from him: a
    // gun at x = 2 aiming at x = 5 looks at 2 * 2 - 5 = -1. The parent's up axis sets the roll.
    own->LookAt(g * 2.0f - a, up ? up->Up() : engine::Vector3::Up());
}

}  // namespace zorvik
