#pragma once

#include "levels/HeroEnvironmentTrigger.h"

namespace zorvik {

// Costs the hero two armour layers on a fire; a resume after leaving does nothing.
class HeroDamageTrigger : public HeroEnvironmentTrigger {
public:
    HeroDamageTrigger();
    HeroDamageTrigger(const HeroDamageTrigger& other);

    void Awake() override;

    bool inheritGlobalMovement = false;

private:
    void HeroDamage(Hero* hero);
};

}  // namespace zorvik
