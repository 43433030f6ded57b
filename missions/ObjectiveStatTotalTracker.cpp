/*
 * Copies one stat counter into an objective's value, so progress can fall as well as rise with the
 * stat.
 */
#include "missions/ObjectiveStatTotalTracker.h"

#include "core/save/StatCounter.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ObjectiveStatTotalTracker> registration{"ObjectiveStatTotalTracker"};
}

void ObjectiveStatTotalTracker::Awake() {
    // Fetched before the base Awake, which may start listening at once.
    counter = StatCounter::GetStatCounter(statToTrack);
    ObjectiveTracker::Awake();
}

void ObjectiveStatTotalTracker::StartListening() {
    if (!counter) return;
    counter->onChanged.Add(this, &ObjectiveStatTotalTracker::OnCounterChanged);
    // Takes over the current total without waiting for a change. It comes after Add because this
    // report may end the tracking, and StopListening must then find the subscription in place.
    OnCounterChanged(*counter, counter->FloatValue(), counter->FloatValue());
}

void ObjectiveStatTotalTracker::StopListening() {
    if (counter) counter->onChanged.Remove(this, &ObjectiveStatTotalTracker::OnCounterChanged);
}

void ObjectiveStatTotalTracker::OnCounterChanged(StatCounter& /*changed*/, float /*oldValue*/, float newValue) {
    Objective* owner = objective.Get();
    if (!owner || !owner->IsActive()) return;
    owner->value = newValue;
    owner->OnProgressChanged();
}

}  // namespace zorvik
