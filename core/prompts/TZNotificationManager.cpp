/*
 * Keeps completed objectives in one static queue shared by the whole application, appending at the
 * back. An objective added twice is counted twice.
 */
#include "core/prompts/TZNotificationManager.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "missions/Objective.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<TZNotificationManager> registration{"TZNotificationManager"};
const engine::Statics::Registration reset{"TZNotificationManager", [] { TZNotificationManager::Reset(); }};
}  // namespace

// The queue is built on first use, so callers don't depend on the order in which static objects
// are initialised.
std::deque<engine::Ref<Objective>>& TZNotificationManager::pendingCompleteObjectives() {
    static std::deque<engine::Ref<Objective>> queue;
    return queue;
}

void TZNotificationManager::AddPendingNotification(Objective* objective) {
    pendingCompleteObjectives().emplace_back(objective);
}

size_t TZNotificationManager::PendingCount() { return pendingCompleteObjectives().size(); }

void TZNotificationManager::Reset() { pendingCompleteObjectives().clear(); }

}  // namespace zorvik
