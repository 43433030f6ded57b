/*
 * Runs the hazard's death sequence as a task, since a surviving hero has to wait before he returns
 * to a checkpoint. Fires and resumes both lead to HeroDeath, which starts DeathSequence; the
 * hero's state after the armour hit then decides whether the wait and the return happen.
 */
#include "levels/HeroDeathTrigger.h"

#include "debug/DebugSoakTest.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/HeroMovementStateTrigger.h"
#include "missions/Objective.h"
#include "missions/TutorialManager.h"
#include "screens/ContinueMenu.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroDeathTrigger> registration{"HeroDeathTrigger", [](auto& c) {
    c.Field("inheritGlobalMovement", &HeroDeathTrigger::inheritGlobalMovement)
        .Field("disableCollision", &HeroDeathTrigger::disableCollision)
        .Field("objectiveEvent", &HeroDeathTrigger::objectiveEvent);
}};
constexpr float kReturnDelay = 1.0f;
}  // namespace

HeroDeathTrigger::HeroDeathTrigger() { Subscribe(); }

HeroDeathTrigger::HeroDeathTrigger(const HeroDeathTrigger& other)
    : HeroEnvironmentTrigger(other),
      inheritGlobalMovement(other.inheritGlobalMovement),
      disableCollision(other.disableCollision),
      objectiveEvent(other.objectiveEvent) {
    Subscribe();
}

void HeroDeathTrigger::Subscribe() {
    onTrigger.Add(this, &HeroDeathTrigger::HeroDeath);
    // Leaving pauses the volume by default, so a second fall into the same hazard arrives as a
    // resume and must count as well.
    onResume.Add(this, &HeroDeathTrigger::HeroDeath);
}

void HeroDeathTrigger::Awake() { Initialise(); }

void HeroDeathTrigger::HeroDeath(Hero* hero) {
    // A null hero starts no sequence, which is why DeathSequence uses the reference unchecked
    // until its wait.
    if (hero) StartTask(DeathSequence(engine::Ref<Hero>(hero)));
}

engine::Task HeroDeathTrigger::DeathSequence(const engine::Ref<Hero> hero) {
    ContinueMenu::ProTipId("ID_TIP_DEATH_HAZARD");
    Objective::TriggerObjectiveEvent(objectiveEvent, 1.0f);
    hero->PlayDeathAnimation();
    // During a tutorial section the animation and the flags still apply but no armour is lost.
    if (!TutorialManager::TutorialSectionActive())
        if (HeroArmourController* armour = hero->ArmourController.Get()) armour->Damage();
    hero->InheritGlobalMovement = inheritGlobalMovement;
    hero->DeathTrigger = true;
    if (disableCollision)
        if (engine::CharacterController* controller = hero->controller.Get()) controller->SetEnabled(false);
    if (hero->IsAlive()) {
        // A hero killed by the hit goes the game-over way instead, whose continue ends here too.
        co_await engine::WaitSeconds{kReturnDelay};
        // The hero can disappear during the wait, so the reference is tested again before it is
        // used.
        if (!hero) co_return;
        HeroMovementStateTrigger::TriggerCheckpoint(hero->IsAlive());
    }
    // Reached at once by a hero the hit killed, and after the wait and the checkpoint call by one
    // who survived.
    if (DebugSoakTest::IsEnabled()) hero->RegisterAutoJumpPosition(hero->LastGroundedAimPosition());
}

}  // namespace zorvik
