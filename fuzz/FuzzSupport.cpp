/*
 * Gives every fuzz input an engine with reset static tables and an emptied folder named after the
 * process id. Building an EngineForInput clears out folders of dead processes once per process,
 * empties its own folder and then restarts the engine. RestartEngine alone keeps the files, so a
 * target can call it halfway through an input to load what it has just written.
 */
#include "FuzzSupport.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

namespace fuzz {

// In memory where the system offers it: the targets write and rename thousands of files a second.
const std::string& DataFolder() {
    static const std::string folder = [] {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        return (base / ("zorvik-fuzz-" + std::to_string(::getpid()))).string();
    }();
    return folder;
}

void RestartEngine() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::Log::SetCapacity(1000);
    engine::Paths::SetPersistentDataPath(DataFolder());
    engine::Files::SetFlushToDisk(false);
}

EngineForInput::EngineForInput() {
    // libFuzzer ends without running exit handlers: folders of runs that are gone are removed here.
    [[maybe_unused]] static const bool cleanup = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::path(DataFolder()).parent_path();
        for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("zorvik-fuzz-", 0) != 0) continue;
            // The prefix is 12 characters long, so "zorvik-fuzz-4321" gives 4321. A name without
            // digits there gives 0, and the pid > 0 test keeps zero and negative numbers from
            // kill, which would take them as process groups.
            const long pid = std::strtol(name.c_str() + 12, nullptr, 10);
            // Signal 0 sends nothing and only asks whether the process exists. A live process of
            // another user fails with EPERM instead of ESRCH, so its folder stays.
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), ec);
        }
        return true;
    }();
    std::error_code ec;
    std::filesystem::remove_all(DataFolder(), ec);
    RestartEngine();
}

EngineForInput::~EngineForInput() { engine::Statics::ResetAll(); }

void Fail(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "property broken: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace fuzz
