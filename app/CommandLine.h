#pragma once

#include <string>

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
    };

    enum class Result { Run = 0, Stop = 1, UsageError = 2 };

    static constexpr double minFps = 1.0;
    static constexpr double maxFps = 1000.0;

    // Stop after --help or --version (their text is in `output`); UsageError with `error` saying what
    // is wrong.
    static Result Parse(int argc, const char* const* argv, Options& options, std::string& output, std::string& error);
    static const char* Usage();
};

}  // namespace zorvik
