#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace zorvik {

namespace {
// A whole decimal text and nothing else: no blanks, no hex, no "nan" or "inf", no overflow.
bool ParseWhole(std::string_view text, long long& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseFinite(std::string_view text, double& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

bool ParseLevel(std::string_view text, int& level) {
    if (text == "info") level = 0;
    else if (text == "warning") level = 1;
    else if (text == "error") level = 2;
    else return false;
    return true;
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: zorvik [--data-dir DIR] [--backend-dir DIR] [--frames N | --seconds S] [--fps F] [--log-level L]\n"
           "              [--soak [gameplay|loading]] [--help] [--version]\n"
           "  --data-dir DIR   persistent data folder (saves, preferences); created when missing\n"
           "  --backend-dir DIR  folder of the local back end, shared by processes given the same one\n"
           "  --frames N       frames to run, a whole number from 0 (default 600)\n"
           "  --seconds S      run S seconds of game-clock real time instead, a number from 0\n"
           "  --fps F          frame rate of the virtual clock, 1 to 1000 (default 60)\n"
           "  --log-level L    lowest level printed: info, warning or error (default info)\n"
           "  --soak [MODE]    run the soak test with debug tools forced on: gameplay (the default) plays\n"
           "                   by itself for the --frames or --seconds given; loading walks the menus and\n"
           "                   every level scene, then stops. A progress line every 60 s of game time and a\n"
           "                   summary at the end; the exit status is 1 when an error was logged\n";
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, Options& options, std::string& output,
                                       std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            output = Usage();
            return Result::Stop;
        }
        if (arg == "--soak") {
            options.soak = Options::Soak::Gameplay;
            if (i + 1 < argc && std::string_view(argv[i + 1]).rfind("--", 0) != 0) {
                const std::string_view mode = argv[++i];
                if (mode == "loading") options.soak = Options::Soak::Loading;
                else if (mode != "gameplay") {
                    error = "--soak " + std::string(mode) + ": the soak mode is gameplay or loading";
                    return Result::UsageError;
                }
            }
            continue;
        }
        if (arg == "--version") {
            output = std::string("zorvik ") + ZORVIK_VERSION + "\n";
            return Result::Stop;
        }
        const bool takesValue = arg == "--data-dir" || arg == "--backend-dir" || arg == "--frames" || arg == "--seconds" || arg == "--fps" ||
                                arg == "--log-level";
        if (!takesValue) {
            error = "unknown option " + std::string(arg);
            return Result::UsageError;
        }
        if (i + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return Result::UsageError;
        }
        const std::string_view value = argv[++i];
        const std::string shown = std::string(arg) + " " + std::string(value);
        if (arg == "--data-dir") {
            if (value.empty()) {
                error = "--data-dir needs a folder name, not an empty text";
                return Result::UsageError;
            }
            options.dataDir = value;
        } else if (arg == "--backend-dir") {
            if (value.empty()) {
                error = "--backend-dir needs a folder name, not an empty text";
                return Result::UsageError;
            }
            options.backendDir = value;
        } else if (arg == "--frames") {
            options.lengthGiven = true;
            if (!ParseWhole(value, options.frames) || options.frames < 0) {
                error = shown + ": --frames takes a whole number from 0";
                return Result::UsageError;
            }
        } else if (arg == "--seconds") {
            options.lengthGiven = true;
            if (!ParseFinite(value, options.seconds) || options.seconds < 0) {
                error = shown + ": --seconds takes a finite number from 0";
                return Result::UsageError;
            }
        } else if (arg == "--fps") {
            if (!ParseFinite(value, options.fps) || options.fps < minFps || options.fps > maxFps) {
                error = shown + ": --fps takes a number from 1 to 1000";
                return Result::UsageError;
            }
        } else if (!ParseLevel(value, options.logLevel)) {
            error = shown + ": --log-level takes info, warning or error";
            return Result::UsageError;
        }
    }
    return Result::Run;
}

}  // namespace zorvik
