/*
 * Lets a level sequence step set off the trigger volumes on its own object. When the step starts,
 * Trigger either fires at once or subscribes to the blocking volume, whose next fire or resume
 * completes the step. The comparison of the two fire counts in CanTrigger makes that choice.
 */
#include "levels/HeroEnvironmentTriggerSequence.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "hero/Hero.h"
#include "levels/HeroEnvironmentTrigger.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroEnvironmentTriggerSequence> registration{"HeroEnvironmentTriggerSequence", [](auto& c) {
    c.Field("blockingTrigger", &HeroEnvironmentTriggerSequence::blockingTrigger);
}};
}  // namespace

HeroEnvironmentTriggerSequence::HeroEnvironmentTriggerSequence() { Subscribe(); }

HeroEnvironmentTriggerSequence::HeroEnvironmentTriggerSequence(const HeroEnvironmentTriggerSequence& other)
    : LevelSequence(other), blockingTrigger(other.blockingTrigger) {
    Subscribe();
}

void HeroEnvironmentTriggerSequence::Subscribe() {
    onSequenceStart.Add(this, &HeroEnvironmentTriggerSequence::Trigger);
    onSequenceReset.Add(this, &HeroEnvironmentTriggerSequence::OnReset);
    onSequenceEnd.Add(this, &HeroEnvironmentTriggerSequence::OnEnded);
}

bool HeroEnvironmentTriggerSequence::CanTrigger() const {
    const HeroEnvironmentTrigger* blocking = blockingTrigger.Get();
    // If the blocking volume has fired once and this step not yet, 0 < 1 lets it go; started
    // again, 1 < 1 fails and it waits.
    return !blocking || triggerCount < blocking->TriggeredCount();
}

void HeroEnvironmentTriggerSequence::Trigger(LevelSequence* /*sequence*/) {
    if (CanTrigger()) {
        FireTriggers();
        return;
    }
    // Drops the subscriptions of an earlier start that is still waiting, so one event cannot fire
    // the step twice.
    StopWaiting();
    HeroEnvironmentTrigger* blocking = blockingTrigger.Get();
    // Remembered separately so that the tokens are later removed from the volume they came from,
    // even if blockingTrigger has changed. The pointer is not null here, as CanTrigger passes when
    // there is no blocking volume.
    waitingOn = blocking;
    // The first of a fire or a resume of the blocking volume lets this step fire.
    const auto fire = [this](Hero*) {
        StopWaiting();
        FireTriggers();
    };
    triggerToken = blocking->onTrigger.Add(this, fire);
    resumeToken = blocking->onResume.Add(this, fire);
}

void HeroEnvironmentTriggerSequence::StopWaiting() {
    if (HeroEnvironmentTrigger* blocking = waitingOn.Get()) {
        blocking->onTrigger.Remove(triggerToken);
        blocking->onResume.Remove(resumeToken);
    }
    waitingOn.Reset();
    triggerToken = 0;
    resumeToken = 0;
}

void HeroEnvironmentTriggerSequence::FireTriggers() {
    ++triggerCount;
    Hero* hero = Hero::GetHero();
    // Calling OnTrigger directly skips the contact gates, but each volume's delay and pause still
    // apply. The step ends without waiting for delayed fires.
    for (HeroEnvironmentTrigger* trigger : GetGameObject()->GetComponents<HeroEnvironmentTrigger>()) trigger->OnTrigger(hero);
    EndSequence();
}

void HeroEnvironmentTriggerSequence::OnReset(LevelSequence* /*sequence*/) { triggerCount = 0; }

void HeroEnvironmentTriggerSequence::OnEnded(LevelSequence* /*sequence*/) {}

}  // namespace zorvik
