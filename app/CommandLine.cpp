/*
 * Turns the program's arguments and the ZORVIK_CLOCK variable into an Options value, or into a
 * message that says what is wrong. Parse walks the arguments once, splits each into a name and a
 * value, and hands the value to a strict parser that must use up the whole text. ParseClock serves
 * both the --clock option and the environment. ReadEnvironment has to run after Parse, because a
 * pin from the command line wins over the variable. The first error ends the work, and options
 * read before it stay written.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>
#include <system_error>

#include "engine/io/Log.h"
#include "engine/time/DateTime.h"

namespace zorvik {

namespace {
// A whole decimal text and nothing else: no blanks, no hex, no "nan" or "inf", no overflow.
bool ParseWhole(std::string_view text, long long& value) {
    // from_chars stops at the first character it cannot use, so the end pointer is compared too:
    // "12x" yields 12 but is refused. A leading minus is accepted, which leaves the range to the
    // caller.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseFinite(std::string_view text, double& value) {
    // The general format takes "2.5" and "1e3" alike. It also reads "inf" and "nan", which is why
    // the result is tested for being finite.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

bool ParseLevel(std::string_view text, int& level) {
    if (text == "debug") level = static_cast<int>(engine::LogLevel::Debug);
    else if (text == "info") level = static_cast<int>(engine::LogLevel::Info);
    else if (text == "warning") level = static_cast<int>(engine::LogLevel::Warning);
    else if (text == "error") level = static_cast<int>(engine::LogLevel::Error);
    else return false;
    return true;
}

// A negative number counts as an option here, so "--seconds -1" is reported as a missing value,
// while "--seconds=-1" gets as far as the range check.
bool IsOption(std::string_view text) { return text.starts_with("-"); }

// Two decimal digits and nothing else.
bool ParseTwoDigits(std::string_view text, int& value) {
    // The length is tested first, so both characters exist when they are read.
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return false;
    value = (text[0] - '0') * 10 + (text[1] - '0');
    return true;
}

constexpr const char* kClockForm =
    "a clock is a UTC time such as 2026-03-01T10:00:00Z, or a local time and its offset such as 2026-03-01T10:00:00+02:00";

// Parse's chain of value options ends in --log-level without testing for that name. A name added
// here needs its own branch before that last one, or its value would be read as a log level.
bool TakesValue(std::string_view name) {
    return name == "--data-dir" || name == "--backend-dir" || name == "--frames" || name == "--seconds" || name == "--fps" ||
           name == "--log-level" || name == "--clock";
}
}  // namespace

const char* CommandLine::Usage() {
    // The defaults and limits in this text are typed by hand. They have to be changed together
    // with Options, minFps, maxFps and farAheadTicks.
    return "usage: zorvik [--data-dir DIR] [--backend-dir DIR] [--frames N | --seconds S] [--fps F] [--log-level L]\n"
           "              [--clock TIME] [--soak [gameplay|loading]] [--help] [--version]\n"
           "  --data-dir DIR     persistent data folder (saves, preferences, the local back end); created when\n"
           "                     missing, and used by one zorvik at a time (default ./zorvik-data)\n"
           "  --backend-dir DIR  folder of the local back end instead, shared by processes given the same one\n"
           "  --frames N         frames to run, a whole number from 0 (default 600)\n"
           "  --seconds S        run S seconds of game-clock real time instead, a number from 0\n"
           "  --fps F            frame rate of the virtual clock, 1 to 1000 (default 60)\n"
           "  --log-level L      lowest level printed: debug, info, warning or error (default info)\n"
           "  --clock TIME       start the device clock at exactly TIME, earlier than the last run's end too: a\n"
           "                     UTC time 2026-03-01T10:00:00Z, or a local time with its offset\n"
           "                     2026-03-01T10:00:00+02:00. Unpinned, it starts at the machine's time or, when\n"
           "                     later, where the last run on the data folder ended (kept there in\n"
           "                     device-clock.json; one more than 30 days ahead is not followed). Either way it\n"
           "                     then runs on with the game clock; the log's first lines say where it starts and\n"
           "                     why, its last line where it ended\n"
           "  --soak [MODE]      run the soak test with debug tools forced on: gameplay (the default) plays\n"
           "                     by itself for the --frames or --seconds given; loading walks the menus and\n"
           "                     every level scene, then stops. A progress line every 60 s of game time and a\n"
           "                     summary at the end; the exit status is 1 when an error was logged\n"
           "  --help             this text\n"
           "  --version          the program's version\n"
           "An option's value follows it (--fps 30) or is joined to it with '=' (--fps=30). The environment\n"
           "variable ZORVIK_CONTENT_DIR names another content folder, and ZORVIK_CLOCK pins the clock as\n"
           "--clock does when that is not given. Exit status 2: a bad command line, a bad ZORVIK_CLOCK or\n"
           "a data folder that cannot be used.\n";
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, Options& options, std::string& output,
                                       std::string& error) {
    // Holds names without their values, so "--fps=30 --fps 60" counts as a repeat.
    std::set<std::string, std::less<>> seen;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // --name=value, or --name followed by its value.
        const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        // Without an '=' the position is npos and substr returns the whole argument. Only the
        // first '=' splits: "--data-dir=a=b" names the folder "a=b".
        const std::string_view name = arg.substr(0, equals);
        const bool joined = equals != std::string_view::npos;
        const std::string_view joinedValue = joined ? arg.substr(equals + 1) : std::string_view();
        // Values are consumed along with their option further down, so a text without a dash that
        // arrives here belongs to no option.
        if (!IsOption(arg)) {
            error = "unexpected argument " + std::string(arg) + " (options start with --)";
            return Result::UsageError;
        }
        if (!seen.insert(std::string(name)).second) {
            error = std::string(name) + " is given more than once";
            return Result::UsageError;
        }
        if (name == "--help" || name == "-h" || name == "--version") {
            if (joined) {
                error = std::string(name) + " takes no value";
                return Result::UsageError;
            }
            // Takes effect where it stands: a mistake before it is still reported, and whatever
            // follows it is not looked at.
            output = name == "--version" ? std::string("zorvik ") + ZORVIK_VERSION + "\n" : Usage();
            return Result::Stop;
        }
        if (name == "--soak") {
            // The mode is optional: a following option is not one.
            std::string_view mode = "gameplay";
            // A joined mode is used even when empty, so "--soak=" is an error and does not fall
            // back to gameplay.
            if (joined) mode = joinedValue;
            else if (i + 1 < argc && !IsOption(argv[i + 1])) mode = argv[++i];
            if (mode == "loading") options.soak = Options::Soak::Loading;
            else if (mode == "gameplay") options.soak = Options::Soak::Gameplay;
            else {
                error = "--soak " + std::string(mode) + ": the soak mode is gameplay or loading";
                return Result::UsageError;
            }
            continue;
        }
        // Tested before a value is fetched, so a misspelt last option is called unknown and not
        // short of a value.
        if (!TakesValue(name)) {
            error = "unknown option " + std::string(name);
            return Result::UsageError;
        }
        std::string_view value;
        if (joined) {
            value = joinedValue;
        } else {
            if (i + 1 >= argc || IsOption(argv[i + 1])) {
                error = std::string(name) + " needs a value" +
                        (i + 1 < argc ? " (" + std::string(argv[i + 1]) + " is an option; write " + std::string(name) +
                                            "=VALUE for a value that starts with -)"
                                      : "");
                return Result::UsageError;
            }
            value = argv[++i];
        }
        const std::string shown = std::string(name) + " " + std::string(value);
        if (name == "--data-dir") {
            // Reached by "--data-dir=" as well as by an empty argument.
            if (value.empty()) {
                error = "--data-dir needs a folder name, not an empty text";
                return Result::UsageError;
            }
            options.dataDir = value;
        } else if (name == "--backend-dir") {
            // An empty backendDir stands for "use the data folder", so an empty value given on
            // purpose has to be refused, or it would pass for the option being absent.
            if (value.empty()) {
                error = "--backend-dir needs a folder name, not an empty text";
                return Result::UsageError;
            }
            options.backendDir = value;
        } else if (name == "--frames") {
            // ParseWhole lets "-5" through, so the sign is tested here. Zero is allowed and runs
            // no frame.
            if (!ParseWhole(value, options.frames) || options.frames < 0) {
                error = shown + ": --frames takes a whole number from 0";
                return Result::UsageError;
            }
        } else if (name == "--seconds") {
            // A negative value must not get through: the main loop reads seconds below 0 as "count
            // frames instead".
            if (!ParseFinite(value, options.seconds) || options.seconds < 0) {
                error = shown + ": --seconds takes a finite number from 0";
                return Result::UsageError;
            }
        } else if (name == "--fps") {
            // The frame step is 1 / fps, so the lower limit also keeps zero out of that division.
            if (!ParseFinite(value, options.fps) || options.fps < minFps || options.fps > maxFps) {
                error = shown + ": --fps takes a number from 1 to 1000";
                return Result::UsageError;
            }
        } else if (name == "--clock") {
            if (!ParseClock(value, options, error)) {
                // ParseClock has already put its reason in error; the option and its value are set
                // in front of it.
                error = shown + ": " + error;
                return Result::UsageError;
            }
        } else if (!ParseLevel(value, options.logLevel)) {
            error = shown + ": --log-level takes debug, info, warning or error";
            return Result::UsageError;
        }
    }
    // Done after the loop because the two can come in either order.
    if (seen.contains("--frames") && seen.contains("--seconds")) {
        error = "--frames and --seconds both give the run's length; give one";
        return Result::UsageError;
    }
    // Taken from the names and not the values, since "--frames 600" equals the default. The
    // loading soak is cut short only when a length was really asked for.
    options.lengthGiven = seen.contains("--frames") || seen.contains("--seconds");
    return Result::Run;
}

bool CommandLine::ParseClock(std::string_view text, Options& options, std::string& error) {
    // Set up front so that each plain return of false below carries this message. The range check
    // replaces it and success clears it.
    error = kClockForm;
    std::string_view local = text;
    int64_t offsetSeconds = 0;
    if (text.ends_with('Z')) {
        local.remove_suffix(1);
    } else {
        // "+HH:MM" or "-HH:MM", up to 14 hours either way as the world's zones are.
        if (text.size() < 6) return false;
        // For a time with no zone, such as 2026-03-01T10:00:00, the last six characters are
        // ":00:00", and the missing sign refuses it.
        const std::string_view zone = text.substr(text.size() - 6);
        int hours = 0;
        int minutes = 0;
        if ((zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !ParseTwoDigits(zone.substr(1, 2), hours) ||
            !ParseTwoDigits(zone.substr(4, 2), minutes) || hours > 14 || minutes > 59 || (hours == 14 && minutes > 0))
            return false;
        // The sign covers hours and minutes together: "-05:30" is -(18000 + 1800) = -19800 s.
        offsetSeconds = (zone[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
        local.remove_suffix(6);
    }
    // A date and a time of day, the seconds with an optional fraction; no second zone.
    engine::DateTime parsed;
    // 19 characters are the shortest date and time, and testing that first makes index 10 valid.
    // The last character must be a digit, which turns away a doubled Z or a bare trailing point.
    if (local.size() < 19 || local[10] != 'T' || local.back() < '0' || local.back() > '9' ||
        !engine::DateTime::TryParseIso(local, parsed))
        return false;
    // Local time is UTC plus the offset, so the offset is taken off: 10:00 at +02:00 loses 7200 s
    // and becomes 08:00 UTC.
    const int64_t utc = parsed.Ticks() - offsetSeconds * engine::TimeSpan::TicksPerSecond;
    // A valid local time can still leave the range through its offset: 0001-01-01T00:00:00+02:00
    // comes out two hours below tick 0.
    if (utc < 0 || utc > engine::DateTime::MaxTicks) {
        error = "the clock's UTC time lies outside the years 1 to 9999";
        return false;
    }
    // Options are written only once every check has passed, so a refused text leaves them as they
    // were.
    options.clockPinned = true;
    options.clockUtcTicks = utc;
    options.clockOffsetTicks = offsetSeconds * engine::TimeSpan::TicksPerSecond;
    error.clear();
    return true;
}

bool CommandLine::ReadEnvironment(Options& options, std::string& error) {
    const char* pinned = std::getenv("ZORVIK_CLOCK");
    // With --clock given, the variable is not parsed at all, so a bad one does no harm then. An
    // empty variable counts as unset.
    if (options.clockPinned || !pinned || !*pinned) return true;
    if (ParseClock(pinned, options, error)) {
        options.clockFromEnvironment = true;
        return true;
    }
    error = std::string("ZORVIK_CLOCK=") + pinned + ": " + error;
    return false;
}

}  // namespace zorvik
