/*
 * Subscribes in Awake to the LevelSequence on the same object, if there is one; its start then
 * mounts the hero and ends the step.
 */
#include "levels/MorotcycleMountTrigger.h"

#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "hero/Motorcycle.h"
#include "levels/LevelSequence.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<MorotcycleMountTrigger> registration{
    "MorotcycleMountTrigger", [](auto& c) {
        c.Field("motorcycle", &MorotcycleMountTrigger::motorcycle)
            .Field("mountAnimation", &MorotcycleMountTrigger::mountAnimation);
    }};
}  // namespace

void MorotcycleMountTrigger::Awake() {
    if (LevelSequence* sequence = GetComponent<LevelSequence>())
        sequence->onSequenceStart.Add(this, &MorotcycleMountTrigger::OnSequenceStart);
}

void MorotcycleMountTrigger::OnSequenceStart(LevelSequence* sequence) {
    // The hero is looked up when the step starts, not in Awake, so it is the current one that
    // mounts.
    if (Motorcycle* bike = motorcycle.Get()) bike->Mount(Hero::GetHero(), mountAnimation);
    if (sequence) sequence->EndSequence();
}

}  // namespace zorvik
