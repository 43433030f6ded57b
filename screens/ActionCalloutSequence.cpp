/*
 * Level step that shows its calloutTextId on the callout when it starts and ends in the same call,
 * without waiting for the text to leave.
 */
#include "screens/ActionCalloutSequence.h"

#include "engine/reflect/Registration.h"
#include "screens/ActionCallout.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ActionCalloutSequence> registration{"ActionCalloutSequence", [](auto& c) {
    c.Field("calloutTextId", &ActionCalloutSequence::calloutTextId);
}};
constexpr float kEndDelay = 0.8f;
}  // namespace

ActionCalloutSequence::ActionCalloutSequence() {
    // Equal bounds leave 0.8 s as the only possible delay.
    endDelay.SetMinMax(kEndDelay, kEndDelay);
    onSequenceStart.Add(this, &ActionCalloutSequence::OnStart);
}

ActionCalloutSequence::ActionCalloutSequence(const ActionCalloutSequence& other)
    : LevelSequence(other), calloutTextId(other.calloutTextId) {
    onSequenceStart.Add(this, &ActionCalloutSequence::OnStart);
}

void ActionCalloutSequence::OnStart(LevelSequence* /*sequence*/) {
    // This overload turns autoOff on and passes no subtitle; 0 adds nothing to the callout's own
    // readTime.
    ActionCallout::DisplayText(calloutTextId, 0.0f);
    EndSequence();
}

}  // namespace zorvik
