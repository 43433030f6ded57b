/*
 * Listens to a display from Awake to OnDestroy and has the anchored object update its position on
 * each display event.
 */
#include "screens/StatDisplayAnchor.h"

#include "engine/reflect/Registration.h"
#include "screens/StatDisplayBase.h"
#include "ui/widgets/AnchorToObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<StatDisplayAnchor> registration{"StatDisplayAnchor"};
}  // namespace

void StatDisplayAnchor::Awake() {
    // The subscribed display is remembered separately, so OnDestroy removes the handler from the
    // right one even if statCounter was reassigned.
    subscribed = statCounter;
    if (StatDisplayBase* display = subscribed.Get())
        display->onDisplayChanged.Add(this, &StatDisplayAnchor::OnDisplayChanged);
}

void StatDisplayAnchor::OnDestroy() {
    if (StatDisplayBase* display = subscribed.Get())
        display->onDisplayChanged.Remove(this, &StatDisplayAnchor::OnDisplayChanged);
    subscribed.Reset();
}

void StatDisplayAnchor::OnDisplayChanged(float /*newValue*/, float /*previous*/, float /*target*/) {
    if (AnchorToObject* anchor = anchoredObject.Get()) anchor->UpdatePosition();
}

}  // namespace zorvik
