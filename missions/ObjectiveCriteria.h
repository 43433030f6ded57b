#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Objective;

// The completion rule of an objective, on the objective's own object.
class ObjectiveCriteria : public engine::Behaviour {
public:
    // Stores the owner, hooks the progress check to its progress event and runs the check once.
    virtual void Initialise(Objective* owner) = 0;
    virtual float GetCompletionPercentage() const = 0;
    virtual float GetProgress() const = 0;
    virtual float GetProgressRemaining() const = 0;
    virtual float GetObjectiveTarget() const = 0;
    virtual Objective* GetObjective() const = 0;
};

// The two rules share everything but the comparison.
class ValueObjectiveCriteria : public ObjectiveCriteria {
public:
    void Initialise(Objective* owner) override;
    float GetCompletionPercentage() const override;
    float GetProgress() const override;
    float GetProgressRemaining() const override;
    float GetObjectiveTarget() const override { return target; }
    Objective* GetObjective() const override;

    float target = 1.0f;
    engine::Ref<Objective> objective;

protected:
    virtual bool ConditionHolds(float value) const = 0;

private:
    void CheckProgress(Objective* owner);
};

class GreaterThanOrEqualToValue : public ValueObjectiveCriteria {
protected:
    bool ConditionHolds(float value) const override { return value >= target; }
};

class LessThanOrEqualToValue : public ValueObjectiveCriteria {
protected:
    bool ConditionHolds(float value) const override { return value <= target; }
};

}  // namespace zorvik
