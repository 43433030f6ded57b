/*
 * Completes an objective once its value meets a target. Initialise hooks the check to the
 * objective's progress event, so a changed value counts only after that event is raised; the
 * subclass supplies the comparison.
 */
#include "missions/ObjectiveCriteria.h"

#include <algorithm>

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<GreaterThanOrEqualToValue> greaterRegistration{"GreaterThanOrEqualToValue"};
const engine::ClassRegistration<LessThanOrEqualToValue> lessRegistration{"LessThanOrEqualToValue"};
}  // namespace

// Subscribed before anything added later, so the check runs first on every progress change.
void ValueObjectiveCriteria::Initialise(Objective* owner) {
    objective = owner;
    if (!owner) return;
    owner->onProgressChanged.Add(this, &ValueObjectiveCriteria::CheckProgress);
    // The condition may hold from the start: a less-or-equal rule with target 1 accepts a value of
    // 0.
    CheckProgress(owner);
}

void ValueObjectiveCriteria::CheckProgress(Objective* owner) {
    if (!owner->IsComplete() && ConditionHolds(owner->value)) owner->Complete();
}

Objective* ValueObjectiveCriteria::GetObjective() const { return objective.Get(); }

float ValueObjectiveCriteria::GetCompletionPercentage() const {
    // A zero target would divide by zero. The ratio is not clamped: value 3 with target 2 gives
    // 1.5.
    if (target == 0.0f) return 1.0f;
    return GetProgress() / target;
}

float ValueObjectiveCriteria::GetProgress() const {
    const Objective* owner = objective.Get();
    return owner ? owner->value : 0.0f;
}

float ValueObjectiveCriteria::GetProgressRemaining() const { return std::max(0.0f, target - GetProgress()); }

}  // namespace zorvik
