/*
 * Subscribes in Awake to the LevelSequence on the same object, if there is one; its start then
 * dismounts the motorcycle and ends the step.
 */
#include "levels/MorotcycleDismountTrigger.h"

#include "engine/reflect/Registration.h"
#include "hero/Motorcycle.h"
#include "levels/LevelSequence.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MorotcycleDismountTrigger> registration{
    "MorotcycleDismountTrigger",
    [](auto& c) { c.Field("motorcycle", &MorotcycleDismountTrigger::motorcycle); }};
}  // namespace

void MorotcycleDismountTrigger::Awake() {
    if (LevelSequence* sequence = GetComponent<LevelSequence>())
        sequence->onSequenceStart.Add(this, &MorotcycleDismountTrigger::OnSequenceStart);
}

void MorotcycleDismountTrigger::OnSequenceStart(LevelSequence* sequence) {
    if (Motorcycle* bike = motorcycle.Get()) bike->Dismount();
    // Outside the motorcycle check, so a step without a motorcycle ends as well.
    if (sequence) sequence->EndSequence();
}

}  // namespace zorvik
