#pragma once

#include "missions/ObjectiveTracker.h"

namespace zorvik {

// Sets its objective's progress back to 0 at every level start, unless it is Complete.
class ObjectiveRestartOnLevelStart : public ObjectiveTracker {
protected:
    void StartListening() override;
    void StopListening() override;

private:
    void OnLevelStart();
};

}  // namespace zorvik
