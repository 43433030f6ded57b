/*
 * Looks both counters up by id and, while the behaviour is live, adds each change the base counter
 * reports to the other one.
 */
#include "core/save/PiggybackStat.h"

#include "core/save/StatCounter.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PiggybackStat> registration{"PiggybackStat"};
}  // namespace

void PiggybackStat::Initialise() {
    // Must come first: it needs the old baseCounter, which the next line replaces.
    Detach();
    baseCounter = StatCounter::GetStatCounter(baseStatId);
    piggybackCounter = StatCounter::GetStatCounter(piggybackStatId);
    if (IsLive() && baseCounter) baseCounter->onChanged.Add(this, &PiggybackStat::OnChanged);
}

void PiggybackStat::OnChanged(StatCounter& /*changed*/, const float oldValue, const float newValue) {
    // A base change from 10 to 13 moves a piggyback counter at 5 to 8.
    if (piggybackCounter) piggybackCounter->SetFloatValue(piggybackCounter->FloatValue() + (newValue - oldValue));
}

void PiggybackStat::OnEnable() { Initialise(); }

void PiggybackStat::OnDisable() {
    Detach();
    baseCounter.reset();
    piggybackCounter.reset();
}

void PiggybackStat::Detach() {
    if (baseCounter) baseCounter->onChanged.Remove(this, &PiggybackStat::OnChanged);
}

}  // namespace zorvik
