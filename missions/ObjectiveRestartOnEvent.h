#pragma once

#include <string>

#include "missions/ObjectiveTracker.h"

namespace zorvik {

// Sets its objective's progress back to 0 whenever one bus id is raised, unless it is Complete.
class ObjectiveRestartOnEvent : public ObjectiveTracker {
public:
    std::string restartEvent;

protected:
    void StartListening() override;
    void StopListening() override;

private:
    void OnObjectiveEvent(const std::string& id, float eventValue);
};

}  // namespace zorvik
