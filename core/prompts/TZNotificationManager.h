#pragma once

#include <cstddef>
#include <deque>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Objective;

// Queues completed objectives for the level's banner, in the order they were completed.
class TZNotificationManager : public engine::Behaviour {
public:
    static void AddPendingNotification(Objective* objective);
    static size_t PendingCount();

    static void Reset();

private:
    static std::deque<engine::Ref<Objective>>& pendingCompleteObjectives();
};

}  // namespace zorvik
