#include "core/prompts/TZNotificationManager.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "missions/Objective.h"
#include "screens/ObjectiveNotification.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
const engine::Statics::Registration reset{"TZNotificationManager", [] { TZNotificationManager::Reset(); }};
const engine::ClassRegistration<TZNotificationManager> registration{"TZNotificationManager", [](auto&) {}};
}  // namespace

std::deque<engine::Ref<Objective>>& TZNotificationManager::pendingCompleteObjectives() {
    static std::deque<engine::Ref<Objective>> queue;
    return queue;
}

void TZNotificationManager::AddPendingNotification(Objective* objective) {
    if (objective) pendingCompleteObjectives().emplace_back(objective);
}

size_t TZNotificationManager::PendingCount() { return pendingCompleteObjectives().size(); }

bool TZNotificationManager::IsShowingNotification() const {
    return objectiveNotification && objectiveNotification->isShowing;
}

void TZNotificationManager::Update() {
    auto& queue = pendingCompleteObjectives();
    // Objectives of a level that was left are gone; they are not announced.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty() || !objectiveNotification || UIPopupMananger::IsShowingPopup() || IsShowingNotification()) return;
    const engine::Ref<Objective> next = queue.front();
    queue.pop_front();
    objectiveNotification->Show(*next);
}

void TZNotificationManager::Reset() { pendingCompleteObjectives().clear(); }

}  // namespace zorvik
