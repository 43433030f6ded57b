#pragma once

#include <string>

#include "engine/events/Event.h"

namespace zorvik {

// A mission goal. For now only the string-keyed objective event bus: any part of the game raises an
// event id with a value, and every listener hears it before the call returns.
class Objective {
public:
    // Ignores an empty id; otherwise raises `onObjectEvent` synchronously, in subscription order.
    static void TriggerObjectiveEvent(const std::string& eventId, float value);

    static engine::Event<const std::string&, float> onObjectEvent;
};

}  // namespace zorvik
