#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct LocalNotification {
    int id = 0;  // given by Schedule
    std::string title;
    std::string body;
    std::string smallIcon = "star";
    std::string largeIcon = "app_icon";
    std::array<float, 4> smallIconColor{1.0f, 0.85f, 0.13f, 1.0f};
    int badgeNumber = 0;
    int64_t fireTimeUtcTicks = 0;  // DeviceClock UTC ticks
};

struct NotificationScheduleResult {
    int id = 0;
    std::string error;  // empty on success
};

// Local notifications, scheduled at a UTC fire time.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterForPush() = 0;
    virtual NotificationScheduleResult Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<LocalNotification> Scheduled() const = 0;  // by fire time, then id
    virtual int ReceivedCount() const = 0;

    // A caller holding a delay or a device-local time turns it into the UTC fire time.
    static int64_t FireTimeAfter(double seconds);
    static int64_t FireTimeFromLocal(int64_t localTicks);
};

}  // namespace engine
