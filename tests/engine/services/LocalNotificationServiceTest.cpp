/*
 * Drives the local notification service through scheduling, listing, simulated delivery and
 * cancelling, with the device clock moved by hand instead of waiting. Fire times are UTC ticks,
 * and whether a notification is due depends on that clock. A refused schedule is reported as text
 * in the returned result.
 */
#include "engine/services/LocalNotificationService.h"

#include "BackendTestSupport.h"
#include "engine/time/DeviceClock.h"

namespace {

using engine::DeviceClock;
using LocalNotificationServiceTest = services_test::ServicesTest;

TEST_F(LocalNotificationServiceTest, ScheduleListCancelAndDeliver) {
    engine::LocalNotificationService notifications;
    engine::LocalNotification gift;
    gift.body = "Your daily gift is ready";
    gift.badgeNumber = 1;
    gift.fireTimeUtcTicks = engine::NotificationService::FireTimeAfter(3600);
    engine::LocalNotification soon = gift;
    // Scheduled second but due first, so the listing below shows sorting by fire time and not by
    // insertion.
    soon.fireTimeUtcTicks = engine::NotificationService::FireTimeAfter(60);

    const auto first = notifications.Schedule(gift);
    const auto second = notifications.Schedule(soon);
    ASSERT_TRUE(first.error.empty());
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    EXPECT_EQ(notifications.Scheduled()[0].id, second.id) << "listed by fire time";
    EXPECT_EQ(notifications.Scheduled()[0].smallIcon, "star");

    // A jump of 120 seconds passes the 60-second notification but not the 3600-second one, so one
    // is delivered and one stays scheduled.
    DeviceClock::SetUtcNowTicks(DeviceClock::UtcNowTicks() + 120 * DeviceClock::TicksPerSecond);
    EXPECT_EQ(notifications.SimulateDelivery().size(), 1u);
    EXPECT_EQ(notifications.ReceivedCount(), 1);
    EXPECT_EQ(notifications.Scheduled().size(), 1u);
    // Delivery by id does not wait for the fire time: this one is still almost an hour away.
    EXPECT_TRUE(notifications.SimulateDelivery(first.id));
    EXPECT_EQ(notifications.ReceivedCount(), 2);

    notifications.Schedule(gift);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST_F(LocalNotificationServiceTest, FailuresComeBackAsText) {
    engine::LocalNotificationService notifications;
    engine::LocalNotification late;
    late.fireTimeUtcTicks = DeviceClock::UtcNowTicks() - 1;
    EXPECT_FALSE(notifications.Schedule(late).error.empty());
    notifications.SetPermitted(false);
    // The time is now valid, so the refusal can only come from the missing permission.
    late.fireTimeUtcTicks = engine::NotificationService::FireTimeAfter(10);
    EXPECT_NE(notifications.Schedule(late).error.find("not permitted"), std::string::npos);
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST_F(LocalNotificationServiceTest, ALocalFireTimeBecomesUtc) {
    DeviceClock::SetLocalOffsetTicks(2 * 3600 * DeviceClock::TicksPerSecond);
    // With local time two hours ahead, this is UTC now plus three hours; the conversion takes the
    // two off and leaves one.
    const int64_t localNine = DeviceClock::LocalNowTicks() + 3600 * DeviceClock::TicksPerSecond;
    EXPECT_EQ(engine::NotificationService::FireTimeFromLocal(localNine), DeviceClock::UtcNowTicks() + 3600 * DeviceClock::TicksPerSecond);
}

}  // namespace
