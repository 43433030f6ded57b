/*
 * Steps the local ad service through 60 Hz frames to check that placements fill some time after
 * Initialize and that a show reports its outcome through the callback. An outcome queued
 * beforehand is used by the show that runs next.
 */
#include "engine/services/LocalAdService.h"

#include <vector>

#include "BackendTestSupport.h"

namespace {

using engine::AdPlacementState;
using engine::AdShowResult;
using services_test::Frame;
using services_test::Frames;
using LocalAdServiceTest = services_test::ServicesTest;

TEST_F(LocalAdServiceTest, PlacementsFillAfterInitialisation) {
    engine::LocalAdService ads;
    EXPECT_EQ(ads.PlacementState("rewardedVideo"), AdPlacementState::NotAvailable);
    ads.Initialize("1234567", true);
    EXPECT_TRUE(ads.TestMode());
    EXPECT_EQ(ads.GameId(), "1234567");
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    Frames(61);
    EXPECT_TRUE(ads.IsReady("rewardedVideo"));
    ads.SetReady("video", false);
    EXPECT_EQ(ads.PlacementState("video"), AdPlacementState::NoFill);
    EXPECT_STREQ(engine::AdService::StateName(ads.PlacementState("video")), "NO_FILL");
}

TEST_F(LocalAdServiceTest, AShowLastsItsRealTimeAndReportsOnce) {
    engine::LocalAdService ads;
    ads.Initialize("1234567", false);
    ads.SetReady("rewardedVideo", true);
    ads.SetShowDuration(2.0);
    ads.QueueOutcome(AdShowResult::Skipped);
    std::vector<AdShowResult> results;
    const auto record = [&](AdShowResult r) { results.push_back(r); };

    ads.Show("rewardedVideo", record);
    EXPECT_TRUE(ads.IsShowing());
    ads.Show("rewardedVideo", record);  // a second show while one runs fails
    // Sixty frames are about one of the two seconds, so only the refused overlapping show has
    // reported. The next 61 pass the two-second mark and bring the queued Skipped.
    Frames(60);
    EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
    Frames(61);
    EXPECT_EQ(results, (std::vector<AdShowResult>{AdShowResult::Failed, AdShowResult::Skipped}));
    EXPECT_FALSE(ads.IsShowing());

    ads.Show("rewardedVideo", record);
    Frames(130);
    EXPECT_EQ(results.back(), AdShowResult::Finished) << "the default outcome";
    // Show was called three times, but the overlapping call is not counted.
    EXPECT_EQ(ads.ShowCount(), 2);

    ads.SetReady("interstitial", false);
    ads.Show("interstitial", record);
    // The refusal is not reported inside the call: the third result is still the last one until a
    // frame runs.
    EXPECT_EQ(results.size(), 3u);
    Frame();
    EXPECT_EQ(results.back(), AdShowResult::Failed);
}

}  // namespace
