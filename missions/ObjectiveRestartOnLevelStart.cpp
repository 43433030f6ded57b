/*
 * Zeroes an objective's value when a level starts, so that progress has to be made within one
 * level. The base tracker calls the listening hooks as the objective enters and leaves Active,
 * which bounds when a start counts.
 */
#include "missions/ObjectiveRestartOnLevelStart.h"

#include "engine/reflect/Registration.h"
#include "levels/LevelController.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ObjectiveRestartOnLevelStart> registration{"ObjectiveRestartOnLevelStart"};
}

void ObjectiveRestartOnLevelStart::StartListening() { LevelController::onLevelStart.Add(this, &ObjectiveRestartOnLevelStart::OnLevelStart); }

void ObjectiveRestartOnLevelStart::StopListening() { LevelController::onLevelStart.Remove(this, &ObjectiveRestartOnLevelStart::OnLevelStart); }

void ObjectiveRestartOnLevelStart::OnLevelStart() {
    Objective* owner = objective.Get();
    if (!owner || owner->IsComplete()) return;
    owner->value = 0.0f;
    owner->OnProgressChanged();
}

}  // namespace zorvik
