#pragma once

#include <memory>

#include "core/save/StatID.h"
#include "missions/ObjectiveTracker.h"

namespace zorvik {

class StatCounter;

// Adds every increase of a stat counter to its objective's progress; decreases add nothing.
class ObjectiveStatChangeTracker : public ObjectiveTracker {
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
