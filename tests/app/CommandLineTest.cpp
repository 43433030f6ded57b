#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zorvik::CommandLine;

CommandLine::Result Parse(std::vector<const char*> args, CommandLine::Options& options, std::string& error) {
    args.insert(args.begin(), "zorvik");
    std::string output;
    return CommandLine::Parse(static_cast<int>(args.size()), args.data(), options, output, error);
}

TEST(CommandLineTest, EveryValueOutsideItsRangeIsAUsageError) {
    const std::vector<std::vector<const char*>> bad = {
        {"--fps", "1e-13"}, {"--fps", "1e-320"}, {"--fps", "1e-9"}, {"--fps", "nan"}, {"--fps", "inf"},
        {"--fps", "1e60"},  {"--fps", "0"},      {"--fps", "1001"}, {"--fps", "-60"}, {"--fps", " 60"},
        {"--fps", "60x"},   {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "-1"}, {"--seconds", ""},
        {"--frames", "-1"}, {"--frames", "1.5"}, {"--frames", "99999999999999999999"}, {"--frames", "0x10"},
        {"--data-dir", ""}, {"--backend-dir", ""}, {"--log-level", "loud"}, {"--fps"}, {"--bogus"},
    };
    for (const auto& args : bad) {
        CommandLine::Options options;
        std::string error;
        EXPECT_EQ(Parse(args, options, error), CommandLine::Result::UsageError) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

TEST(CommandLineTest, ValuesInRangeAreTaken) {
    CommandLine::Options options;
    std::string error;
    ASSERT_EQ(Parse({"--fps", "1", "--frames", "0", "--data-dir", "d", "--backend-dir", "b", "--log-level", "error"}, options, error),
              CommandLine::Result::Run)
        << error;
    EXPECT_EQ(options.fps, 1.0);
    EXPECT_EQ(options.frames, 0);
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.backendDir, "b");
    EXPECT_EQ(options.logLevel, 2);
    ASSERT_EQ(Parse({"--fps", "1000", "--seconds", "2.5"}, options, error), CommandLine::Result::Run) << error;
    EXPECT_EQ(options.fps, 1000.0);
    EXPECT_EQ(options.seconds, 2.5);

    std::string output;
    const char* help[] = {"zorvik", "--help"};
    EXPECT_EQ(CommandLine::Parse(2, help, options, output, error), CommandLine::Result::Stop);
    EXPECT_NE(output.find("usage: zorvik"), std::string::npos);
}

}  // namespace

namespace {

TEST(CommandLineTest, SoakModeDefaultsToGameplayAndRefusesUnknownModes) {
    using Soak = CommandLine::Options::Soak;
    const std::vector<std::pair<std::vector<const char*>, Soak>> good = {
        {{"--soak"}, Soak::Gameplay},
        {{"--soak", "gameplay"}, Soak::Gameplay},
        {{"--soak", "loading"}, Soak::Loading},
        {{"--soak", "--seconds", "5"}, Soak::Gameplay},
        {{}, Soak::None},
    };
    for (const auto& [args, mode] : good) {
        CommandLine::Options options;
        std::string error;
        ASSERT_EQ(Parse(args, options, error), CommandLine::Result::Run) << error;
        EXPECT_EQ(options.soak, mode);
    }
    CommandLine::Options timed;
    std::string error;
    ASSERT_EQ(Parse({"--soak", "--seconds", "5"}, timed, error), CommandLine::Result::Run);
    EXPECT_TRUE(timed.lengthGiven);
    EXPECT_EQ(timed.seconds, 5.0);

    CommandLine::Options options;
    EXPECT_EQ(Parse({"--soak", "menus"}, options, error), CommandLine::Result::UsageError);
    EXPECT_NE(error.find("menus"), std::string::npos) << error;
    EXPECT_NE(std::string(CommandLine::Usage()).find("--soak"), std::string::npos);
}

}  // namespace
