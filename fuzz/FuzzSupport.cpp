#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

namespace fuzz {

const std::string& DataFolder() {
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("zorvik-fuzz-" + std::to_string(::getpid()))).string();
    return folder;
}

void FreshEngine() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::Log::SetCapacity(1000);
    std::error_code ec;
    std::filesystem::remove_all(DataFolder(), ec);
    engine::Paths::SetPersistentDataPath(DataFolder());
    engine::Files::SetFlushToDisk(false);
}

void Fail(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "property broken: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace fuzz
