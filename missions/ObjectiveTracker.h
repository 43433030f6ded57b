#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Objective;

// What every tracker shares: it listens only while its objective is Active. It follows the
// objective's state changes and also stops on an abort, which changes the state without a state
// event, so an aborted objective counts nothing until it is activated again.
class ObjectiveTracker : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    bool IsTracking() const { return tracking; }

    engine::Ref<Objective> objective;

protected:
    virtual void StartListening() = 0;
    virtual void StopListening() = 0;

private:
    void OnStateChanged(Objective* owner);

    bool tracking = false;
};

}  // namespace zorvik
