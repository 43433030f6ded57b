#pragma once

#include <deque>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Objective;
class ObjectiveNotification;

// Announces completed objectives on the level's banner one at a time, in the order they were
// completed, while no popup is up and the banner is free.
class TZNotificationManager : public engine::Behaviour {
public:
    static void AddPendingNotification(Objective* objective);
    bool IsShowingNotification() const;
    static size_t PendingCount();

    // Scene data.
    engine::Ref<ObjectiveNotification> objectiveNotification;

    void Update() override;

    static void Reset();

private:
    static std::deque<engine::Ref<Objective>>& pendingCompleteObjectives();
};

}  // namespace zorvik
