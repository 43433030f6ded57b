/*
 * Holds pending notifications in one list and moves them to a second when a test simulates
 * delivery. Times are compared as UTC ticks of DeviceClock, so local times must be converted
 * before scheduling. A due notification stays pending until a simulated delivery or a cancel
 * removes it.
 */
#include "engine/services/LocalNotificationService.h"

#include <algorithm>
#include <cmath>

#include "engine/time/DeviceClock.h"

namespace engine {

int64_t NotificationService::FireTimeAfter(double seconds) {
    // Rounds to the nearest tick, as truncation could lose one when the product falls just under a
    // whole number.
    return DeviceClock::UtcNowTicks() + static_cast<int64_t>(std::llround(seconds * static_cast<double>(DeviceClock::TicksPerSecond)));
}

// Local time is UTC plus the offset: at UTC+2, 14:00 local becomes 12:00 UTC.
int64_t NotificationService::FireTimeFromLocal(int64_t localTicks) { return localTicks - DeviceClock::LocalOffsetTicks(); }

void LocalNotificationService::RegisterForPush() {}

NotificationScheduleResult LocalNotificationService::Schedule(const LocalNotification& notification) {
    if (!permitted) return {0, "Notifications are not permitted on this device"};
    // A fire time equal to now is accepted and is due at once.
    if (notification.fireTimeUtcTicks < DeviceClock::UtcNowTicks()) return {0, "The notification's fire time is in the past"};
    LocalNotification copy = notification;
    // Replaces whatever id the caller set. Ids start at 1 and are not reused after a cancel, so 0
    // can mark a refusal.
    copy.id = nextId++;
    scheduled.push_back(copy);
    return {copy.id, {}};
}

void LocalNotificationService::Cancel(int id) {
    std::erase_if(scheduled, [id](const LocalNotification& n) { return n.id == id; });
}

void LocalNotificationService::CancelAll() { scheduled.clear(); }

std::vector<LocalNotification> LocalNotificationService::Scheduled() const {
    std::vector<LocalNotification> sorted = scheduled;
    std::stable_sort(sorted.begin(), sorted.end(), [](const LocalNotification& a, const LocalNotification& b) {
        return a.fireTimeUtcTicks != b.fireTimeUtcTicks ? a.fireTimeUtcTicks < b.fireTimeUtcTicks : a.id < b.id;
    });
    return sorted;
}

int LocalNotificationService::ReceivedCount() const { return static_cast<int>(delivered.size()); }
void LocalNotificationService::SetPermitted(bool p) { permitted = p; }

std::vector<LocalNotification> LocalNotificationService::SimulateDelivery() {
    const int64_t now = DeviceClock::UtcNowTicks();
    std::vector<LocalNotification> due;
    // Scheduled() returns a sorted copy, so delivery runs earliest first, with equal times in id
    // order, and the cancels below cannot disturb this loop.
    for (const LocalNotification& n : Scheduled()) {
        if (n.fireTimeUtcTicks <= now) due.push_back(n);
    }
    for (const LocalNotification& n : due) {
        Cancel(n.id);
        delivered.push_back(n);
    }
    return due;
}

bool LocalNotificationService::SimulateDelivery(int id) {
    const auto found = std::find_if(scheduled.begin(), scheduled.end(), [id](const LocalNotification& n) { return n.id == id; });
    if (found == scheduled.end()) return false;
    // Copy before erasing, since erase invalidates the iterator.
    delivered.push_back(*found);
    scheduled.erase(found);
    return true;
}

const std::vector<LocalNotification>& LocalNotificationService::Delivered() const { return delivered; }

}  // namespace engine
