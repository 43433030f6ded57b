#include "engine/services/LocalTimeService.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/net/HttpRequest.h"
#include "support/EngineTest.h"

namespace {

using LocalTimeServiceTest = testing_support::EngineTest;

TEST_F(LocalTimeServiceTest, AnswersTheEnginesUtcDateAsSixNumbersAndStops) {
    const std::string base = engine::LocalTimeService::BaseAddress();
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(engine::LocalTimeService::BaseAddress(), base) << "one server per run";
    const auto request = engine::HttpRequest::Get(base + engine::LocalTimeService::Path + "?p=12345671234567");
    for (int i = 0; i < 2000 && !request->IsDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        RunFrame();
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "");
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    ASSERT_EQ(std::sscanf(request->Text().c_str(), "%d-%d-%d-%d-%d-%d%c", &year, &month, &day, &hour, &minute, &second, &rest), 6)
        << request->Text();
    const engine::DateTime now(engine::DeviceClock::UtcNowTicks());
    EXPECT_EQ(year, now.Year());
    EXPECT_EQ(month, now.Month());
    EXPECT_EQ(day, now.Day());
    EXPECT_EQ(hour, now.Hour());

    engine::LocalTimeService::Stop();
    EXPECT_FALSE(engine::LocalTimeService::IsRunning());
}

}  // namespace
