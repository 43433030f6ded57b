/*
 * Checks the zorvik option parser at two levels. The first tests call CommandLine::Parse and
 * ReadEnvironment inside the test process and look at the result, the filled Options and the error
 * text. The last one starts the built program through RunProgram and looks at its exit status and
 * stderr, so it also covers folder checks that parsing alone does not reach. The clock test
 * changes ZORVIK_CLOCK of the test process itself, so it keeps the old value and puts it back when
 * done.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "app/ProgramRun.h"
#include "engine/io/Log.h"
#include "engine/time/DateTime.h"

namespace {

using zorvik::CommandLine;

// Puts the program name in front, because Parse takes its arguments as main does, with the first
// real one at index 1. No null follows the last entry, so the count is what ends the list. The
// output text is dropped; a test that wants it calls CommandLine::Parse directly.
CommandLine::Result Parse(std::vector<const char*> args, CommandLine::Options& options, std::string& error) {
    args.insert(args.begin(), "zorvik");
    std::string output;
    return CommandLine::Parse(static_cast<int>(args.size()), args.data(), options, output, error);
}

TEST(CommandLineTest, EveryValueOutsideItsRangeIsAUsageError) {
    // Each row is one argument list. 1e-13 is positive but below the lowest rate of 1, 1001 is
    // just past the highest, and " 60" and "60x" hold a good number with something beside it.
    // 99999999999999999999 does not fit in 64 bits. {"--fps"} has no value at all, while
    // {"--data-dir", ""} has one that is empty.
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
        // args[1] is read only when the row has a second entry, which {"--fps"} and {"--bogus"} do
        // not.
        EXPECT_EQ(Parse(args, options, error), CommandLine::Result::UsageError) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

TEST(CommandLineTest, ValuesInRangeAreTaken) {
    CommandLine::Options options;
    std::string error;
    // 1 is the lowest rate taken and 0 the lowest frame count, so both edges belong to their
    // ranges.
    ASSERT_EQ(Parse({"--fps", "1", "--frames", "0", "--data-dir", "d", "--backend-dir", "b", "--log-level", "error"}, options, error),
              CommandLine::Result::Run)
        << error;
    EXPECT_EQ(options.fps, 1.0);
    EXPECT_EQ(options.frames, 0);
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.backendDir, "b");
    EXPECT_EQ(options.logLevel, static_cast<int>(engine::LogLevel::Error));
    CommandLine::Options joined;
    // The joined form, with 1000 as the highest rate. It fills a second Options, so nothing
    // checked below can be left over from the parse above.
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
    // The mode after --soak may be left out. A next word that is itself an option is not taken as
    // the mode, so "--soak --seconds 5" gives Gameplay, and no --soak at all gives None.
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
    // Shows that --seconds after a bare --soak is still parsed as an option: its 5 arrives and the
    // length counts as given.
    ASSERT_EQ(Parse({"--soak", "--seconds", "5"}, timed, error), CommandLine::Result::Run);
    EXPECT_TRUE(timed.lengthGiven);
    EXPECT_EQ(timed.seconds, 5.0);

    CommandLine::Options options;
    EXPECT_EQ(Parse({"--soak", "menus"}, options, error), CommandLine::Result::UsageError);
    EXPECT_NE(error.find("menus"), std::string::npos) << error;
    EXPECT_NE(std::string(CommandLine::Usage()).find("--soak"), std::string::npos);
}

TEST(CommandLineTest, ClockPinsReadAUtcOrLocalTimeAndTheEnvironmentStandsInForTheOption) {
    using engine::DateTime;
    constexpr int64_t hour = engine::TimeSpan::TicksPerHour;
    struct Good {
        const char* text;
        int64_t utc;
        int64_t offset;
    };
    // utc is the written time less its offset: 10:00 at +02:00 is 08:00 UTC, 01:30 at -05:30 is
    // 07:00 UTC, and midnight at +14:00 falls on the day before at 10:00. In -11 * hour / 2 the
    // product comes first, giving minus five and a half hours; -11 / 2 alone would be cut to -5.
    const Good good[] = {
        {"2026-03-01T10:00:00Z", DateTime(2026, 3, 1, 10).Ticks(), 0},
        {"2026-03-01T10:00:00+02:00", DateTime(2026, 3, 1, 8).Ticks(), 2 * hour},
        {"2026-03-01T01:30:00-05:30", DateTime(2026, 3, 1, 7).Ticks(), -11 * hour / 2},
        {"2026-01-01T00:00:00+14:00", DateTime(2025, 12, 31, 10).Ticks(), 14 * hour},
        {"2028-02-29T23:59:59.5Z", DateTime(2028, 2, 29, 23, 59, 59, 500).Ticks(), 0},
    };
    for (const Good& g : good) {
        CommandLine::Options options;
        std::string error;
        ASSERT_EQ(Parse({"--clock", g.text}, options, error), CommandLine::Result::Run) << g.text << ": " << error;
        EXPECT_TRUE(options.clockPinned);
        EXPECT_EQ(options.clockUtcTicks, g.utc) << g.text;
        EXPECT_EQ(options.clockOffsetTicks, g.offset) << g.text;
    }
    // Among these, 2026 has no 29 February, +15:00 is past the +14:00 that is still taken, and
    // +02:60 has too many minutes. 0001-01-01T00:00:00+01:00 is well formed, but in UTC it lies an
    // hour before year 1.
    for (const char* bad : {"2026-03-01T10:00:00", "2026-03-01Z", "2026-03-01 10:00:00Z", "2026-02-29T10:00:00Z",
                            "2026-03-01T24:00:00Z", "2026-03-01T10:00:00+15:00", "2026-03-01T10:00:00+02:60",
                            "2026-03-01T10:00:00+0200", "2026-03-01T10:00:00ZZ", "0001-01-01T00:00:00+01:00", "now", ""}) {
        CommandLine::Options options;
        std::string error;
        EXPECT_EQ(Parse({"--clock", bad}, options, error), CommandLine::Result::UsageError) << bad;
        EXPECT_NE(error.find("--clock"), std::string::npos) << error;
        EXPECT_FALSE(options.clockPinned);
    }

    // ZORVIK_CLOCK pins the clock when the command line does not; a bad one is named.
    const char* kept = std::getenv("ZORVIK_CLOCK");
    // Copied because the setenv calls below may make the pointer from getenv invalid. After them,
    // kept is only tested for null, which tells an unset variable from an empty one.
    const std::string was = kept ? kept : "";
    struct Environment {
        const char* value;
        std::vector<const char*> args;
        bool reads;
        bool pinned;
        int64_t utc;
    };
    // The option wins over the variable: with --clock given, even the unreadable "tomorrow" is no
    // error. Without the option "tomorrow" makes ReadEnvironment fail, while an empty variable
    // succeeds and pins nothing.
    const Environment cases[] = {
        {"2026-03-01T10:00:00Z", {}, true, true, DateTime(2026, 3, 1, 10).Ticks()},
        {"2026-03-01T10:00:00Z", {"--clock", "2027-01-01T00:00:00Z"}, true, true, DateTime(2027, 1, 1).Ticks()},
        {"tomorrow", {"--clock", "2027-01-01T00:00:00Z"}, true, true, DateTime(2027, 1, 1).Ticks()},
        {"tomorrow", {}, false, false, 0},
        {"", {}, true, false, 0},
    };
    for (const Environment& c : cases) {
        setenv("ZORVIK_CLOCK", c.value, 1);
        CommandLine::Options options;
        std::string error;
        // Parse comes first and succeeds whatever the variable holds. ReadEnvironment then gets
        // the same Options, where a clock pinned by the option must stay as it is.
        ASSERT_EQ(Parse(c.args, options, error), CommandLine::Result::Run) << error;
        EXPECT_EQ(CommandLine::ReadEnvironment(options, error), c.reads) << c.value;
        EXPECT_EQ(options.clockPinned, c.pinned) << c.value;
        EXPECT_EQ(options.clockUtcTicks, c.utc) << c.value;
        if (!c.reads) {
            EXPECT_NE(error.find("ZORVIK_CLOCK=tomorrow"), std::string::npos) << error;
        }
    }
    if (kept) setenv("ZORVIK_CLOCK", was.c_str(), 1);
    else unsetenv("ZORVIK_CLOCK");
}

}  // namespace

namespace {

using app_test::RunProgram;

TEST(CommandLineProgramTest, EveryBadCommandLineSaysWhatIsWrongAndExitsWithTwoBeforeRunning) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    const fs::path scratch = fs::temp_directory_path() / ("zorvik-command-line-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const std::string file = (scratch / "a-file").string();
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before the program is started on it.
    std::ofstream(file) << "not a folder";
    const std::string data = (scratch / "data").string();
    const std::string locked = (scratch / "locked").string();
    std::string error;
    // The program runs as a process of its own, so a folder taken here is in use by another as far
    // as it can tell.
    ASSERT_TRUE(zorvik::PrepareFolder(locked, true, error)) << error;  // held by this process

    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // In the first row --frames is reported as an option where a value was due, though the joined
    // --data-dir=--odd is accepted. A path under a plain file cannot be created, and /proc/self is
    // a folder that exists but takes no new files.
    const std::vector<Case> cases = {
        {{"--data-dir", "--frames", "5"}, "--data-dir needs a value (--frames is an option"},
        {{"--data-dir", data, "--frames", "5", "--seconds", "2"}, "--frames and --seconds both give the run's length"},
        {{"--fps", "30", "--fps=60"}, "--fps is given more than once"},
        {{"--frames", "-1"}, "--frames needs a value"},
        {{"--fps=0"}, "--fps 0: --fps takes a number from 1 to 1000"},
        {{"--seconds", "soon"}, "--seconds soon: --seconds takes a finite number from 0"},
        {{"--log-level", "loud"}, "--log-level loud: --log-level takes debug, info, warning or error"},
        {{"--clock", "noon"}, "--clock noon: a clock is a UTC time such as 2026-03-01T10:00:00Z"},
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
        // RunProgram keeps stderr and discards stdout, so this looks for info lines in the error
        // stream only.
        EXPECT_EQ(said.find("[info]"), std::string::npos) << shown << ": nothing ran\n" << said;
    }
    std::string said;
    // The third argument goes to env in front of the program, so this ZORVIK_CLOCK is set for the
    // started program and not for the test process.
    EXPECT_EQ(RunProgram({"--data-dir", data}, said, {"ZORVIK_CLOCK=noon"}), 2) << said;
    EXPECT_NE(said.find("zorvik: ZORVIK_CLOCK=noon: a clock is"), std::string::npos) << said;
    EXPECT_EQ(said.find("[info]"), std::string::npos) << said;
    fs::remove_all(scratch);
}

}  // namespace
