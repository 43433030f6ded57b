#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "levels/HeroEnvironmentTrigger.h"

namespace zorvik {

// A deadly hazard: it costs the hero an armour layer and, when he survives, puts him back at the
// last checkpoint a second later.
class HeroDeathTrigger : public HeroEnvironmentTrigger {
public:
    HeroDeathTrigger();
    HeroDeathTrigger(const HeroDeathTrigger& other);

    void Awake() override;

    bool inheritGlobalMovement = false;
    bool disableCollision = false;
    std::string objectiveEvent;

private:
    void Subscribe();
    void HeroDeath(Hero* hero);
    engine::Task DeathSequence(engine::Ref<Hero> hero);
};

}  // namespace zorvik
