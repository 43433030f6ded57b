#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik {

// The zorvik program's options. Every value is checked; a bad one, an option given twice, a value
// that is another option, or both --frames and --seconds, is a usage error.
class CommandLine {
public:
    struct Options {
        std::string dataDir = "zorvik-data";
        std::string backendDir;  // empty: the back end lives in the data folder
        long long frames = 600;
        double seconds = -1.0;  // below 0: run `frames` frames instead
        double fps = 60.0;
        int logLevel = 1;  // an engine::LogLevel: info
        // Soak test to run: none, gameplay or loading.
        enum class Soak { None, Gameplay, Loading } soak = Soak::None;
        // True when --frames or --seconds was given.
        bool lengthGiven = false;
        // --clock (or ZORVIK_CLOCK): the device clock starts at this UTC time with this local offset,
        // in 100 ns ticks; unpinned, it starts from the machine's clock or the data folder's kept time.
        bool clockPinned = false;
        bool clockFromEnvironment = false;
        int64_t clockUtcTicks = 0;
        int64_t clockOffsetTicks = 0;
    };

    enum class Result { Run = 0, Stop = 1, UsageError = 2 };

    static constexpr double minFps = 1.0;
    static constexpr double maxFps = 1000.0;

    // Stop after --help or --version (their text is in `output`); UsageError with `error` saying what
    // is wrong.
    static Result Parse(int argc, const char* const* argv, Options& options, std::string& output, std::string& error);
    static const char* Usage();
    // A pinned start of the device clock: "2026-03-01T10:00:00Z", or with the local offset instead of
    // the Z ("2026-03-01T10:00:00+02:00" is 08:00 UTC); seconds may carry a fraction. False, with
    // `error` saying what is wrong, for anything else.
    static bool ParseClock(std::string_view text, Options& options, std::string& error);
    // The environment's pin (ZORVIK_CLOCK) when the command line gave none; false for a bad one.
    static bool ReadEnvironment(Options& options, std::string& error);
};

}  // namespace zorvik
