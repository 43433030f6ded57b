#include "hero/Motorcycle.h"

#include "engine/reflect/Registration.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<Motorcycle> registration{"Motorcycle"};
}  // namespace

void Motorcycle::Mount(Hero* hero, const HeroAnimationStates mountState) {
    if (!hero) return;
    rider = hero;
    onMountStarted.Raise(hero);
    hero->TriggerAnimationState(mountState, 0.0f, 0.2f);
    hero->IsRidingVehicle(true);
}

bool Motorcycle::IsMounted() const { return static_cast<bool>(rider); }

void Motorcycle::Dismount() {
    if (Hero* hero = rider.Get()) hero->IsRidingVehicle(false);
    rider.Reset();
}

}  // namespace zorvik
