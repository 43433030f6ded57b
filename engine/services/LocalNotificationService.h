#pragma once

#include <vector>

#include "engine/services/NotificationService.h"

namespace engine {

// Keeps scheduled notifications in memory; tests simulate the device delivering them.
class LocalNotificationService : public NotificationService {
public:
    void RegisterForPush() override;
    NotificationScheduleResult Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<LocalNotification> Scheduled() const override;
    int ReceivedCount() const override;

    void SetPermitted(bool permitted);  // a refused permission makes Schedule fail
    // Delivers every notification due at DeviceClock's UTC now; returns those delivered.
    std::vector<LocalNotification> SimulateDelivery();
    // Delivers one scheduled notification whatever its time; false when it is not scheduled.
    bool SimulateDelivery(int id);
    const std::vector<LocalNotification>& Delivered() const;

private:
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> delivered;
    int nextId = 1;
    bool permitted = true;
};

}  // namespace engine
