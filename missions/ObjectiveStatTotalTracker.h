#pragma once

#include <memory>

#include "core/save/StatID.h"
#include "missions/ObjectiveTracker.h"

namespace zorvik {

class StatCounter;

// Keeps its objective's progress equal to a stat counter, from the moment of activation.
class ObjectiveStatTotalTracker : public ObjectiveTracker {
public:
    void Awake() override;

    StatID statToTrack = StatID::None;
    std::shared_ptr<StatCounter> counter;

protected:
    void StartListening() override;
    void StopListening() override;

private:
    void OnCounterChanged(StatCounter& changed, float oldValue, float newValue);
};

}  // namespace zorvik
