/*
 * Lets scene events strike the hero directly through his armour controller. Both entry points
 * first ask OwnerCanStrike, then differ in whether cover protects him.
 */
#include "enemies/DamageHero.h"

#include "combat/Health.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<DamageHero> registration{"DamageHero", [](auto& c) {
    c.Method("Damage", &DamageHero::Damage).Method("DamageOutsideCover", &DamageHero::DamageOutsideCover);
}};

void Hit(Hero& hero) {
    if (HeroArmourController* armour = hero.ArmourController.Get()) armour->Damage();
}
}  // namespace

// The search goes up through the parents, so the component can sit on a child of the object that
// owns the health.
void DamageHero::Awake() { health = SceneObjectExtensions::GetComponentInParents<zorvik::Health>(GetGameObject(), true); }

bool DamageHero::OwnerCanStrike() const {
    const zorvik::Health* life = health.Get();
    // An owner without health, such as a hazard, may strike; one with health stops when it dies,
    // even if its attack event still fires.
    return !life || life->IsAlive();
}

void DamageHero::Damage() {
    Hero* hero = Hero::GetHero();
    if (!OwnerCanStrike() || !hero) return;
    if (!hero->IsInvulnerable()) Hit(*hero);
}

void DamageHero::DamageOutsideCover() {
    Hero* hero = Hero::GetHero();
    if (!OwnerCanStrike() || !hero) return;
    if (!hero->InCover && !hero->IsInvulnerable()) Hit(*hero);
    else hero->CheckCloseShave(hero->EnemyAimPosition());
}

}  // namespace zorvik
