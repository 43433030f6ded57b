/*
 * Turns physics contacts with the hero into trigger, pause, reset and cancel events according to
 * the authored rules. A contact passes a Trigger overload and PassesGate, then raises
 * onTriggerEnter or onTriggerExit, whose handlers were bound by Initialise; until that has run,
 * contacts have no handler to reach. The handlers share the paused flag, the fire count and the
 * list of delayed fires, and then raise the public events that concrete volumes listen to.
 */
#include "levels/HeroEnvironmentTrigger.h"

#include "engine/io/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"

namespace zorvik {

namespace {
// The authored fields every trigger volume shares.
const engine::ClassRegistration<HeroEnvironmentTrigger> registration{"HeroEnvironmentTrigger", [](auto& c) {
    c.Field("triggerWhen", &HeroEnvironmentTrigger::triggerWhen)
        .Field("pauseWhen", &HeroEnvironmentTrigger::pauseWhen)
        .Field("resetWhen", &HeroEnvironmentTrigger::resetWhen)
        .Field("cancelWhen", &HeroEnvironmentTrigger::cancelWhen)
        .Field("delay", &HeroEnvironmentTrigger::delay)
        .Field("ignoreHeroIsTriggerableState", &HeroEnvironmentTrigger::ignoreHeroIsTriggerableState)
        .Field("disableForTesting", &HeroEnvironmentTrigger::disableForTesting);
}};
const engine::EnumRegistration<TriggerWhen> triggerWhenNames{
    "TriggerWhen",
    {{"Never", TriggerWhen::Never}, {"Custom", TriggerWhen::Custom}, {"OnEnter", TriggerWhen::OnEnter},
     {"OnExit", TriggerWhen::OnExit}}};
}  // namespace

HeroEnvironmentTrigger::HeroEnvironmentTrigger(const HeroEnvironmentTrigger& other)
    : engine::Behaviour(other),
      triggerWhen(other.triggerWhen),
      pauseWhen(other.pauseWhen),
      resetWhen(other.resetWhen),
      cancelWhen(other.cancelWhen),
      delay(other.delay),
      ignoreHeroIsTriggerableState(other.ignoreHeroIsTriggerableState),
      disableForTesting(other.disableForTesting) {}

void HeroEnvironmentTrigger::Initialise() {
    paused = false;
    // Clearing first keeps a second call from binding the handlers twice. It also drops listeners
    // others added to these two events, so such listeners must be added after Initialise.
    onTriggerEnter.Clear();
    onTriggerExit.Clear();
    // In this order, so that a fire and a reset on the same contact fire first.
    Bind(&HeroEnvironmentTrigger::OnTrigger, triggerWhen);
    // With trigger and pause both on OnEnter and no delay, each entry fires and then pauses: the
    // first raises onTrigger, later ones onResume.
    Bind(&HeroEnvironmentTrigger::OnPause, pauseWhen);
    Bind(&HeroEnvironmentTrigger::OnReset, resetWhen);
    Bind(&HeroEnvironmentTrigger::OnCancel, cancelWhen);
}

void HeroEnvironmentTrigger::Bind(void (HeroEnvironmentTrigger::*handler)(Hero*), const TriggerWhen when) {
    // Never and Custom bind nothing, so a handler with such a rule runs only when code calls it
    // directly.
    if (when == TriggerWhen::OnEnter) onTriggerEnter.Add(this, handler);
    else if (when == TriggerWhen::OnExit) onTriggerExit.Add(this, handler);
}

void HeroEnvironmentTrigger::OnControllerColliderEnter(engine::CharacterController* controller) {
    Trigger(controller, onTriggerEnter, TriggerWhen::OnEnter);
}

void HeroEnvironmentTrigger::OnControllerColliderExit(engine::CharacterController* controller) {
    Trigger(controller, onTriggerExit, TriggerWhen::OnExit);
}

void HeroEnvironmentTrigger::OnTriggerEnter(engine::Collider* other) { Trigger(other, onTriggerEnter, TriggerWhen::OnEnter); }

void HeroEnvironmentTrigger::OnTriggerExit(engine::Collider* other) { Trigger(other, onTriggerExit, TriggerWhen::OnExit); }

void HeroEnvironmentTrigger::OnCollisionEnter(const engine::Collision& collision) {
    Trigger(collision.collider, onTriggerEnter, TriggerWhen::OnEnter);
}

void HeroEnvironmentTrigger::OnCollisionExit(const engine::Collision& collision) {
    Trigger(collision.collider, onTriggerExit, TriggerWhen::OnExit);
}

// Leaving is never held back by the triggerable flag. A collider contact also lets a dead hero
// through when the volume ignores the triggerable state.
bool HeroEnvironmentTrigger::PassesGate(const Hero& hero, HeroEvent& event, const TriggerWhen when,
                                        const bool fromCollider) const {
    // An event without listeners stops here, before the hero's state is looked at.
    if (!event.HasSubscribers()) return false;
    // A hero being revived counts as alive, so contacts made during the revival are not lost.
    const bool alive = hero.IsAlive() || hero.IsReviving;
    // For a dead hero with ignoreHeroIsTriggerableState set, a collider contact passes and a
    // controller contact does not.
    if (!alive && !(fromCollider && ignoreHeroIsTriggerableState)) return false;
    return when == TriggerWhen::OnExit || hero.IsTriggerable() || ignoreHeroIsTriggerableState;
}

void HeroEnvironmentTrigger::Trigger(engine::CharacterController* controller, HeroEvent& event, const TriggerWhen when) {
    if (!controller) return;
    // The controller path takes the hero from the controller's own object, while the collider path
    // below compares the object with the current hero's, so other bodies are ignored.
    Hero* hero = controller->GetComponent<Hero>();
    if (!hero || !PassesGate(*hero, event, when, false)) return;
    event.Raise(hero);
}

void HeroEnvironmentTrigger::Trigger(engine::Collider* collider, HeroEvent& event, const TriggerWhen when) {
    Hero* hero = Hero::GetHero();
    if (!hero || !collider || collider->GetGameObject() != hero->GetGameObject()) return;
    if (!PassesGate(*hero, event, when, true)) return;
    event.Raise(hero);
}

void HeroEnvironmentTrigger::OnTrigger(Hero* hero) {
    if (delay > 0.0f) {
        engine::Log::Error("Delayed trigger in use.", GetGameObject());
        // Handles of finished countdowns are dropped here, so the list does not grow with every
        // delayed fire. Those still running stay, and several can count down side by side.
        std::erase_if(delayedFires, [](const engine::TaskHandle& handle) { return !handle.IsRunning(); });
        delayedFires.push_back(StartTask(DelayTrigger(engine::Ref<Hero>(hero), delay)));
        return;
    }
    FireTrigger(hero);
}

// The countdown and the fire hold while the volume is paused.
// It counts from when the event that started it was due, and the trigger fires as late as the
// countdown ran out.
engine::Task HeroEnvironmentTrigger::DelayTrigger(const engine::Ref<Hero> hero, float timer) {
    // With a delay of 0.5 and a lateness of 0.1 the timer starts at 0.4. Two frames of 0.25 bring
    // it to 0.15 and then -0.1, so the trigger fires inside a scope that is 0.1 late.
    timer -= static_cast<float>(engine::Scheduler::Lateness());
    while (true) {
        if (timer <= 0.0f && !paused) {
            const engine::Scheduler::LateScope late(-timer, -timer);
            FireTrigger(hero.Get());
            co_return;
        }
        co_await engine::NextFrame{};
        // Paused frames are not subtracted, so the countdown goes on from where it stood.
        if (!paused) timer -= engine::Time::DeltaTime();
    }
}

void HeroEnvironmentTrigger::FireTrigger(Hero* hero) {
    // A resume uses up the pause and leaves the count alone. By the default rules without a delay,
    // enter, leave, enter gives onTrigger with a count of 1, a pause, then onResume with the count
    // still 1.
    if (paused) {
        paused = false;
        onResume.Raise(hero);
        return;
    }
    // Counted before the event goes out, so a listener that reads TriggeredCount sees this fire
    // included.
    ++triggeredCount;
    onTrigger.Raise(hero);
}

// Pending delayed fires are kept and merely held; only a reset or a cancel drops them.
void HeroEnvironmentTrigger::OnPause(Hero* hero) {
    paused = true;
    onPause.Raise(hero);
}

void HeroEnvironmentTrigger::OnReset(Hero* hero) {
    // The paused flag is not touched, so the first fire after a reset made during a pause still
    // resumes.
    triggeredCount = 0;
    DropDelayedFires();
    onReset.Raise(hero);
}

// Unlike a reset, this keeps the count of fires already made.
void HeroEnvironmentTrigger::OnCancel(Hero* hero) {
    DropDelayedFires();
    onCancel.Raise(hero);
}

void HeroEnvironmentTrigger::DropDelayedFires() {
    for (const engine::TaskHandle& handle : delayedFires) StopTask(handle);
    delayedFires.clear();
}

}  // namespace zorvik
