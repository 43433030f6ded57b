/*
 * Feeds the rises of one stat counter into an objective's value, so progress made before listening
 * began is not included.
 */
#include "missions/ObjectiveStatChangeTracker.h"

#include <algorithm>

#include "core/save/StatCounter.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ObjectiveStatChangeTracker> registration{"ObjectiveStatChangeTracker"};
}

void ObjectiveStatChangeTracker::Awake() {
    // The base Awake may call StartListening at once, which needs the counter already set.
    counter = StatCounter::GetStatCounter(statToTrack);
    ObjectiveTracker::Awake();
}

void ObjectiveStatChangeTracker::StartListening() {
    if (!counter) return;
    counter->onChanged.Add(this, &ObjectiveStatChangeTracker::OnCounterChanged);
}

void ObjectiveStatChangeTracker::StopListening() {
    if (counter) counter->onChanged.Remove(this, &ObjectiveStatChangeTracker::OnCounterChanged);
}

void ObjectiveStatChangeTracker::OnCounterChanged(StatCounter& /*changed*/, float oldValue, float newValue) {
    Objective* owner = objective.Get();
    if (!owner || !owner->IsActive()) return;
    // A change from 5 to 8 adds 3; a drop from 8 to 2 adds 0 and keeps earlier progress.
    owner->value += std::max(0.0f, newValue - oldValue);
    owner->OnProgressChanged();
}

}  // namespace zorvik
