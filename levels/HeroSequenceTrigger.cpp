/*
 * Passes the events of a trigger volume on to the LevelSequence component on the same object.
 * Awake finds that component, and each handler does nothing while the reference is empty.
 */
#include "levels/HeroSequenceTrigger.h"

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelSequence.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<HeroSequenceTrigger> registration{"HeroSequenceTrigger", [](auto& c) {
    c.Field("levelSequence", &HeroSequenceTrigger::levelSequence);
}};
}  // namespace

HeroSequenceTrigger::HeroSequenceTrigger() { Subscribe(); }

HeroSequenceTrigger::HeroSequenceTrigger(const HeroSequenceTrigger& other)
    : HeroEnvironmentTrigger(other), levelSequence(other.levelSequence) {
    Subscribe();
}

void HeroSequenceTrigger::Subscribe() {
    onTrigger.Add(this, &HeroSequenceTrigger::TriggerSequence);
    onPause.Add(this, &HeroSequenceTrigger::PauseSequence);
    onResume.Add(this, &HeroSequenceTrigger::ResumeSequence);
    onReset.Add(this, &HeroSequenceTrigger::ResetSequence);
    // A cancel ends the sequence; resetting it is left to onReset.
    onCancel.Add(this, &HeroSequenceTrigger::EndSequence);
}

void HeroSequenceTrigger::Awake() {
    // Replaces an authored or copied value. After a copy the field still names the source's
    // sequence, and this lookup moves it to the one on this object.
    levelSequence = GetComponent<LevelSequence>();
    // A missing component is only logged, since the handlers test the reference themselves and the
    // volume can still be set up.
    if (!levelSequence) engine::Log::Warning(GetGameObject()->GetName() + " GetComponent<LevelSequence>()", GetGameObject());
    Initialise();
}

void HeroSequenceTrigger::TriggerSequence(Hero* /*hero*/) {
    if (LevelSequence* sequence = levelSequence.Get()) sequence->StartSequence();
}

void HeroSequenceTrigger::PauseSequence(Hero* /*hero*/) {
    if (LevelSequence* sequence = levelSequence.Get()) sequence->PauseSequence();
}

void HeroSequenceTrigger::ResumeSequence(Hero* /*hero*/) {
    if (LevelSequence* sequence = levelSequence.Get()) sequence->ResumeSequence();
}

void HeroSequenceTrigger::ResetSequence(Hero* /*hero*/) {
    if (LevelSequence* sequence = levelSequence.Get()) sequence->ResetSequence();
}

void HeroSequenceTrigger::EndSequence(Hero* /*hero*/) {
    if (LevelSequence* sequence = levelSequence.Get()) sequence->EndSequence();
}

}  // namespace zorvik
