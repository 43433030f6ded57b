/*
 * Switches a subclass's listening on and off with the state of the objective on the same object.
 */
#include "missions/ObjectiveTracker.h"

#include "engine/scene/GameObject.h"
#include "missions/Objective.h"

namespace zorvik {

void ObjectiveTracker::Awake() {
    Objective* owner = GetComponent<Objective>();
    objective = owner;
    if (!owner) return;
    owner->onStateChanged.Add(this, &ObjectiveTracker::OnStateChanged);
    owner->onAbort.Add(this, &ObjectiveTracker::OnStateChanged);
    OnStateChanged(owner);
}

void ObjectiveTracker::OnDestroy() {
    if (tracking) StopListening();
    tracking = false;
}

void ObjectiveTracker::OnStateChanged(Objective* owner) {
    if (!tracking && owner->IsActive()) {
        // Set before StartListening, since a subclass may report progress there; a state change
        // nested in that call must see tracking as true to stop it.
        tracking = true;
        StartListening();
    } else if (tracking && !owner->IsActive()) {
        tracking = false;
        StopListening();
    }
}

}  // namespace zorvik
