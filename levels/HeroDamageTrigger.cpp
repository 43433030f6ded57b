/*
 * Turns a fire of the volume into damage on the hero's armour controller. Without such a
 * controller the death animation and the InheritGlobalMovement flag still apply.
 */
#include "levels/HeroDamageTrigger.h"

#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroDamageTrigger> registration{"HeroDamageTrigger", [](auto& c) {
    c.Field("inheritGlobalMovement", &HeroDamageTrigger::inheritGlobalMovement);
}};
}  // namespace

HeroDamageTrigger::HeroDamageTrigger() { onTrigger.Add(this, &HeroDamageTrigger::HeroDamage); }

HeroDamageTrigger::HeroDamageTrigger(const HeroDamageTrigger& other)
    : HeroEnvironmentTrigger(other), inheritGlobalMovement(other.inheritGlobalMovement) {
    onTrigger.Add(this, &HeroDamageTrigger::HeroDamage);
}

void HeroDamageTrigger::Awake() { Initialise(); }

void HeroDamageTrigger::HeroDamage(Hero* hero) {
    if (!hero) return;
    hero->PlayDeathAnimation();
    HeroArmourController* armour = hero->ArmourController.Get();
    if (armour) armour->Damage();
    hero->InheritGlobalMovement = inheritGlobalMovement;
    // The second layer is taken only if the first hit left him alive, so a hero killed by the
    // first call is not damaged again.
    if (armour && hero->IsAlive()) armour->Damage();
}

}  // namespace zorvik
