#include "missions/Objective.h"

#include "engine/core/Statics.h"

namespace zorvik {

engine::Event<const std::string&, float> Objective::onObjectEvent;

void Objective::TriggerObjectiveEvent(const std::string& eventId, float value) {
    if (eventId.empty()) return;
    onObjectEvent.Raise(eventId, value);
}

namespace {
const engine::Statics::Registration reset{"Objective", [] { Objective::onObjectEvent.Clear(); }};
}

}  // namespace zorvik
