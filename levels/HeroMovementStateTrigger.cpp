#include "levels/HeroMovementStateTrigger.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"

namespace zorvik {

engine::Ref<HeroMovementStateTrigger> HeroMovementStateTrigger::checkpoint;

namespace {
const engine::ClassRegistration<HeroMovementStateTrigger> registration{"HeroMovementStateTrigger"};
const engine::Statics::Registration reset{"HeroMovementStateTrigger", [] { HeroMovementStateTrigger::checkpoint.Reset(); }};
}  // namespace

void HeroMovementStateTrigger::TriggerCheckpoint(bool /*wasAlive*/) {
    const HeroMovementStateTrigger* stored = checkpoint.Get();
    Hero* hero = Hero::GetHero();
    if (!stored || !hero) return;
    hero->RespawnStarted();
    hero->GetTransform()->SetPosition(stored->GetTransform()->GetPosition());
    if (HeroArmourController* armour = hero->ArmourController.Get()) armour->Revive();
    hero->RespawnFinished();
}

}  // namespace zorvik
