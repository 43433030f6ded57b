/*
 * Pins down when queued callbacks run: in the Deliveries phase of a later frame, in the order of
 * posting, or once enough real time has passed for delayed ones. The Frame helper starts a new
 * frame and runs that phase, so running the phase alone stays within the current frame.
 */
#include "engine/services/Deliveries.h"

#include <stdexcept>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

using DeliveriesTest = testing_support::EngineTest;

void Frame(float realDelta = 1.0f / 60.0f) {
    engine::Time::BeginFrame(realDelta);
    engine::FrameHooks::Run(engine::FramePhase::Deliveries);
}

TEST_F(DeliveriesTest, NeverDeliversInTheFrameOfThePost) {
    Frame();
    std::vector<int> order;
    engine::Deliveries::Post([&] { order.push_back(1); });
    engine::FrameHooks::Run(engine::FramePhase::Deliveries);  // the same frame's point
    EXPECT_TRUE(order.empty());
    Frame();
    engine::Deliveries::Post([&] { order.push_back(3); });
    EXPECT_EQ(order, std::vector<int>{1});
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(engine::Deliveries::Pending(), 0u);
}

TEST_F(DeliveriesTest, PostsMadeDuringDeliveryWaitForTheNextFrame) {
    std::vector<int> order;
    // The inner post is made while deliveries are running, when 3 is already queued. The first
    // frame therefore gives 1 and 3, and the second adds 2.
    engine::Deliveries::Post([&] {
        order.push_back(1);
        engine::Deliveries::Post([&] { order.push_back(2); });
    });
    engine::Deliveries::Post([&] { order.push_back(3); });
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
}

TEST_F(DeliveriesTest, DelayedPostsWaitForRealTime) {
    int delivered = 0;
    engine::Deliveries::PostAfter(0.5, [&] { ++delivered; });
    // Five frames of 0.09 s make 0.45 s, short of the 0.5 s delay; the sixth brings the sum to
    // 0.55 s.
    for (int i = 0; i < 5; ++i) Frame(0.09f);
    EXPECT_EQ(delivered, 0);
    Frame(0.1f);
    EXPECT_EQ(delivered, 1);
}

TEST_F(DeliveriesTest, AThrowingDeliveryIsLoggedAndTheOthersStillRun) {
    int delivered = 0;
    engine::Deliveries::Post([] { throw std::runtime_error("boom"); });
    engine::Deliveries::Post([&] { ++delivered; });
    Frame();
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(engine::Log::Contains("boom", engine::LogLevel::Error));
}

TEST_F(DeliveriesTest, ResetDropsPendingDeliveries) {
    int delivered = 0;
    engine::Deliveries::Post([&] { ++delivered; });
    engine::Deliveries::Reset();
    Frame();
    EXPECT_EQ(delivered, 0);
}

}  // namespace
