/*
 * Links a weapon's launch event to an animator: Start hashes the state name and subscribes, and
 * each launch then plays that state by its hash.
 */
#include "combat/WeaponAnimation.h"

#include "combat/Weapon.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<WeaponAnimation> registration{"WeaponAnimation", [](auto& c) {
    c.Field("weapon", &WeaponAnimation::weapon).Field("animator", &WeaponAnimation::animator);
}};
}  // namespace

void WeaponAnimation::Start() {
    firedId = engine::AnimatorHash("Fire");
    // The flag keeps a repeated Start from adding the handler again.
    if (Weapon* held = weapon.Get(); held && !subscribed) {
        held->onProjectileLaunched.Add(this, &WeaponAnimation::OnProjectileLaunched);
        subscribed = true;
    }
}

void WeaponAnimation::OnProjectileLaunched(Projectile*) {
    if (engine::Animator* model = animator.Get()) model->Play(firedId);
}

}  // namespace zorvik
