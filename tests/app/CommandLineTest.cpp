#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "engine/io/Log.h"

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
    EXPECT_EQ(options.logLevel, static_cast<int>(engine::LogLevel::Error));
    CommandLine::Options joined;
    ASSERT_EQ(Parse({"--fps=1000", "--seconds=2.5", "--data-dir=--odd", "--log-level=debug", "--soak=loading"}, joined, error),
              CommandLine::Result::Run)
        << error;
    EXPECT_EQ(joined.fps, 1000.0);
    EXPECT_EQ(joined.seconds, 2.5);
    EXPECT_TRUE(joined.lengthGiven);
    EXPECT_EQ(joined.dataDir, "--odd") << "a joined value may start with --";
    EXPECT_EQ(joined.logLevel, static_cast<int>(engine::LogLevel::Debug));
    EXPECT_EQ(joined.soak, CommandLine::Options::Soak::Loading);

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

namespace {

// Runs the zorvik program with `args` (each quoted for the shell); its exit status, and what it wrote
// to stderr in `said`.
int RunProgram(const std::vector<std::string>& args, std::string& said) {
    std::string command = std::string("'") + ZORVIK_PROGRAM + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " 2>&1 >/dev/null";
    said.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) said += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLineProgramTest, EveryBadCommandLineSaysWhatIsWrongAndExitsWithTwoBeforeRunning) {
    namespace fs = std::filesystem;
    const fs::path scratch = fs::temp_directory_path() / ("zorvik-command-line-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const std::string file = (scratch / "a-file").string();
    std::ofstream(file) << "not a folder";
    const std::string data = (scratch / "data").string();
    const std::string locked = (scratch / "locked").string();
    std::string error;
    ASSERT_TRUE(zorvik::PrepareFolder(locked, true, error)) << error;  // held by this process

    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--data-dir", "--frames", "5"}, "--data-dir needs a value (--frames is an option"},
        {{"--data-dir", data, "--frames", "5", "--seconds", "2"}, "--frames and --seconds both give the run's length"},
        {{"--fps", "30", "--fps=60"}, "--fps is given more than once"},
        {{"--frames", "-1"}, "--frames needs a value"},
        {{"--fps=0"}, "--fps 0: --fps takes a number from 1 to 1000"},
        {{"--seconds", "soon"}, "--seconds soon: --seconds takes a finite number from 0"},
        {{"--log-level", "loud"}, "--log-level loud: --log-level takes debug, info, warning or error"},
        {{"--soak", "menus"}, "--soak menus: the soak mode is gameplay or loading"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument stray"},
        {{"--help=me"}, "--help takes no value"},
        {{"--data-dir", file}, file + " is not a folder"},
        {{"--data-dir", file + "/under"}, file + "/under cannot be created"},
        {{"--data-dir", "/proc/self"}, "/proc/self cannot be written"},
        {{"--data-dir", locked}, locked + " is in use by another zorvik"},
        {{"--data-dir", data, "--backend-dir", file}, file + " is not a folder"},
    };
    for (const Case& c : cases) {
        std::string said;
        std::string shown;
        for (const std::string& arg : c.args) shown += " " + arg;
        EXPECT_EQ(RunProgram(c.args, said), 2) << shown << "\n" << said;
        EXPECT_NE(said.find("zorvik: " + c.says), std::string::npos) << shown << "\n" << said;
        EXPECT_EQ(said.find("[info]"), std::string::npos) << shown << ": nothing ran\n" << said;
    }
    fs::remove_all(scratch);
}

}  // namespace
