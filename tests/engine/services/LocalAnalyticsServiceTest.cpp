/*
 * Checks that the local analytics service writes one JSON object per line to analytics.jsonl in
 * the persistent data folder, and that a file it cannot write to does not disturb the caller.
 * Events go in through the service, and Lines reads the file back for parsing or direct
 * comparison.
 */
#include "engine/services/LocalAnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "BackendTestSupport.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Log.h"
#include "engine/services/Services.h"

namespace {

using LocalAnalyticsServiceTest = services_test::ServicesTest;

// A file that cannot be opened gives an empty list, so the callers fail on their size check or
// comparison.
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
    // The byte 0xff never occurs in UTF-8, and the newline must be escaped or the event would take
    // two lines. The space after \xff ends the escape, which would otherwise take the b of byte as
    // another hex digit.
    analytics.CustomEvent("Odd text", {{"error", std::string("bad \xff byte\nand a \"quote\"")}});
    analytics.SetUserGender(engine::AnalyticsGender::Female);

    const std::vector<std::string> lines = Lines(folder + "/analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    std::vector<engine::JsonValue> events;
    for (const std::string& line : lines) {
        engine::JsonValue event;
        ASSERT_TRUE(engine::JsonValue::Parse(line, event)) << line;
        events.push_back(event);
    }
    EXPECT_EQ(events[0]["event"].AsString(), "Start Session");
    EXPECT_EQ(events[0]["params"]["user_group"].AsString(), "A") << "a quoted text stays a text";
    EXPECT_EQ(events[0]["params"]["sessions"].AsInt64(), 3);
    EXPECT_FLOAT_EQ(events[0]["params"]["fps"].AsFloat(), 29.5f);
    EXPECT_TRUE(events[0]["params"]["first"].AsBool());
    EXPECT_TRUE(events[0]["frame"].IsInteger());
    EXPECT_TRUE(events[0]["utcTicks"].IsInteger());
    EXPECT_EQ(events[1]["event"].AsString(), "level_fail");
    EXPECT_EQ(events[1]["type"].AsString(), "standard");
    EXPECT_EQ(events[1]["params"]["name"].AsString(), "Frame Rate Low");
    EXPECT_EQ(events[2]["params"]["error"].AsString(), "bad \xEF\xBF\xBD byte\nand a \"quote\"")
        << "a byte that is not UTF-8 is replaced, the rest kept";
    EXPECT_EQ(events[3]["params"]["gender"].AsString(), "female");
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test on the raw text.
    EXPECT_EQ(lines[3].rfind(R"({"event":"set_gender","frame":)", 0), 0u) << "members in name order";
}

TEST_F(LocalAnalyticsServiceTest, AnUnwritableFileChangesNothingForTheGame) {
    // The parent folder does not exist, and an event that cannot be written is not counted.
    engine::LocalAnalyticsService analytics(folder + "/missing-folder/analytics.jsonl");
    analytics.CustomEvent("new_user");
    EXPECT_EQ(analytics.EventCount(), 0);
}

}  // namespace

namespace {

TEST_F(LocalAnalyticsServiceTest, ALinkAtTheFilesPathIsNotWrittenThrough) {
    const std::string target = folder + "/elsewhere.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // event is sent.
    std::ofstream(target) << "kept\n";
    std::filesystem::create_symlink(target, folder + "/analytics.jsonl");
    engine::Services::Analytics().CustomEvent("Start Session", {});
    EXPECT_EQ(Lines(target), std::vector<std::string>{"kept"});
    EXPECT_TRUE(engine::Log::Contains("could not be written", engine::LogLevel::Warning));
}

}  // namespace
