#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "levels/TriggerWhen.h"

namespace engine {
class CharacterController;
class Collider;
}  // namespace engine

namespace zorvik {

class Hero;

// The base of the volumes that react when the hero runs into or out of them. Contacts become up
// to four notifications (trigger, pause, reset, cancel), each bound to entering, leaving or nothing
// by its rule, gated on the hero being alive and triggerable; a fire may be delayed, and a fire
// while paused resumes instead. Concrete volumes subscribe to the events in their constructors and
// call Initialise when created.
class HeroEnvironmentTrigger : public engine::Behaviour {
public:
    using HeroEvent = engine::Event<Hero*>;

    HeroEnvironmentTrigger() = default;
    // A clone copies the authored fields; its events and run state start empty.
    HeroEnvironmentTrigger(const HeroEnvironmentTrigger& other);

    // Binds the four handlers to entering and leaving by their rules.
    void Initialise();
    // Contacts the hero reports from its own movement; nothing reports the exit on this path.
    void OnControllerColliderEnter(engine::CharacterController* controller);
    void OnControllerColliderExit(engine::CharacterController* controller);
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    // The contact gates, then the event with the hero.
    void Trigger(engine::CharacterController* controller, HeroEvent& event, TriggerWhen when);
    void Trigger(engine::Collider* collider, HeroEvent& event, TriggerWhen when);
    // Fires now, or after `delay` seconds of game time; also called directly by code.
    void OnTrigger(Hero* hero);
    // Resumes when paused, else counts the fire and raises onTrigger.
    void FireTrigger(Hero* hero);
    void OnPause(Hero* hero);
    void OnReset(Hero* hero);
    void OnCancel(Hero* hero);

    int TriggeredCount() const { return triggeredCount; }
    void TriggeredCount(int value) { triggeredCount = value; }
    bool Paused() const { return paused; }
    void Paused(bool value) { paused = value; }

    HeroEvent onTrigger;
    HeroEvent onPause;
    HeroEvent onResume;
    HeroEvent onReset;
    HeroEvent onCancel;
    HeroEvent onTriggerEnter;
    HeroEvent onTriggerExit;

    // Authored fields.
    TriggerWhen triggerWhen = TriggerWhen::OnEnter;
    TriggerWhen pauseWhen = TriggerWhen::OnExit;
    TriggerWhen resetWhen = TriggerWhen::Never;
    TriggerWhen cancelWhen = TriggerWhen::Never;
    float delay = 0.0f;
    bool ignoreHeroIsTriggerableState = false;
    // Only an editor honours it; the game never runs inside one.
    bool disableForTesting = false;

private:
    engine::Task DelayTrigger(engine::Ref<Hero> hero, float timer);
    void Bind(void (HeroEnvironmentTrigger::*handler)(Hero*), TriggerWhen when);
    bool PassesGate(const Hero& hero, HeroEvent& event, TriggerWhen when, bool fromCollider) const;
    void DropDelayedFires();

    int triggeredCount = 0;
    bool paused = false;
    std::vector<engine::TaskHandle> delayedFires;
};

}  // namespace zorvik
