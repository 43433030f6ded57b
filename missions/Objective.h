#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// A mission goal, a component on its own scene object whose name is its identity. For now the
// string-keyed objective event bus, raised synchronously to every listener, and the briefing text.
class Objective : public engine::Behaviour {
public:
    // Ignores an empty id; otherwise raises `onObjectEvent` synchronously, in subscription order.
    static void TriggerObjectiveEvent(const std::string& eventId, float value);

    // The localised text of "ID_OBJECTIVE_" followed by the objective's object name.
    std::string GetBriefingString() const;

    static engine::Event<const std::string&, float> onObjectEvent;
};

}  // namespace zorvik
