/*
 * Zeroes an objective's value in answer to one id on the objective event bus. The base tracker
 * calls the two listening hooks as the objective enters and leaves Active, so the id has an effect
 * only in between.
 */
#include "missions/ObjectiveRestartOnEvent.h"

#include "engine/reflect/Registration.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ObjectiveRestartOnEvent> registration{"ObjectiveRestartOnEvent"};
}

void ObjectiveRestartOnEvent::StartListening() { Objective::onObjectEvent.Add(this, &ObjectiveRestartOnEvent::OnObjectiveEvent); }

void ObjectiveRestartOnEvent::StopListening() { Objective::onObjectEvent.Remove(this, &ObjectiveRestartOnEvent::OnObjectiveEvent); }

void ObjectiveRestartOnEvent::OnObjectiveEvent(const std::string& id, float /*eventValue*/) {
    Objective* owner = objective.Get();
    if (!owner || id != restartEvent || owner->IsComplete()) return;
    owner->value = 0.0f;
    owner->OnProgressChanged();
}

}  // namespace zorvik
