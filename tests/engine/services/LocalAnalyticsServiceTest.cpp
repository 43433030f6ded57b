#include "engine/services/LocalAnalyticsService.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>

#include "BackendTestSupport.h"
#include "engine/services/Services.h"

namespace {

using LocalAnalyticsServiceTest = services_test::ServicesTest;

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(LocalAnalyticsServiceTest, EachEventIsOneValidJsonLine) {
    engine::AnalyticsService& analytics = engine::Services::Analytics();
    analytics.CustomEvent("Start Session", {{"user_group", "A"}, {"sessions", 3}, {"fps", 29.5f}, {"first", true}});
    analytics.StandardEvent(engine::AnalyticsEvent::LevelFail, {{"name", "Frame Rate Low"}, {"level_index", 2}});
    analytics.CustomEvent("Odd text", {{"error", std::string("bad \xff byte\nand a \"quote\"")}});
    analytics.SetUserGender(engine::AnalyticsGender::Female);

    const std::vector<std::string> lines = Lines(folder + "/analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    std::vector<nlohmann::json> events;
    for (const std::string& line : lines) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(event.is_discarded()) << line;
        events.push_back(event);
    }
    EXPECT_EQ(events[0]["event"], "Start Session");
    EXPECT_EQ(events[0]["params"]["user_group"], "A") << "a quoted text stays a text";
    EXPECT_EQ(events[0]["params"]["sessions"], 3);
    EXPECT_FLOAT_EQ(events[0]["params"]["fps"].get<float>(), 29.5f);
    EXPECT_EQ(events[0]["params"]["first"], true);
    EXPECT_EQ(events[1]["event"], "level_fail");
    EXPECT_EQ(events[1]["type"], "standard");
    EXPECT_EQ(events[1]["params"]["name"], "Frame Rate Low");
    EXPECT_EQ(events[3]["params"]["gender"], "female");
}

TEST_F(LocalAnalyticsServiceTest, AnUnwritableFileChangesNothingForTheGame) {
    engine::LocalAnalyticsService analytics(folder + "/missing-folder/analytics.jsonl");
    analytics.CustomEvent("new_user");
    EXPECT_EQ(analytics.EventCount(), 0);
}

}  // namespace
