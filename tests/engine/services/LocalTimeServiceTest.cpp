/*
 * Sends a real HTTP request to the local time server and checks the form and plausibility of the
 * date it answers. Frames are run while the request is in progress, and the server is stopped at
 * the end.
 */
#include "engine/services/LocalTimeService.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/net/HttpRequest.h"
#include "support/EngineTest.h"

namespace {

using LocalTimeServiceTest = testing_support::EngineTest;

TEST_F(LocalTimeServiceTest, AnswersTheMachinesUtcDateAsSixNumbersAndStops) {
    const std::string base = engine::LocalTimeService::BaseAddress();
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(engine::LocalTimeService::BaseAddress(), base) << "one server per run";
    const auto request = engine::HttpRequest::Get(base + engine::LocalTimeService::Path + "?p=12345671234567");
    // At most 2000 turns of 2 ms or more, so a missing answer fails after some four seconds
    // instead of hanging.
    for (int i = 0; i < 2000 && !request->IsDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        RunFrame();
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "");
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    // The trailing %c would be a seventh match, so exactly six means nothing follows the seconds.
    ASSERT_EQ(std::sscanf(request->Text().c_str(), "%d-%d-%d-%d-%d-%d%c", &year, &month, &day, &hour, &minute, &second, &rest), 6)
        << request->Text();
    using namespace std::chrono;
    const year_month_day today{floor<days>(system_clock::now())};
    // One year of slack covers a run across New Year.
    EXPECT_NEAR(year, static_cast<int>(today.year()), 1);
    EXPECT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour < 24 && minute < 60 && second < 60);

    engine::LocalTimeService::Stop();
    EXPECT_FALSE(engine::LocalTimeService::IsRunning());
}

}  // namespace
