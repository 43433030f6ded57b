/*
 * Holds the data and content folder paths in one shared state built on first use, and joins file
 * names to them. The content folder comes from the environment variable when that is set, else
 * from the build's macro.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Statics.h"

namespace engine {

namespace {
struct State {
    std::string dataPath = "zorvik-data";
    std::string contentPath = std::getenv("ZORVIK_CONTENT_DIR") ? std::getenv("ZORVIK_CONTENT_DIR") : ZORVIK_CONTENT_DIR;
};

State& S() {
    static State s;
    return s;
}

// The low order number places this before resets with higher ones, such as the log's.
const Statics::Registration reset{"Paths", [] { Paths::Reset(); }, -100};
}  // namespace

const std::string& Paths::PersistentDataPath() { return S().dataPath; }

void Paths::SetPersistentDataPath(std::string path) {
    std::error_code ec;
    // The error_code overload reports failure without throwing; the path is adopted either way. It
    // must run before the move below, which empties path.
    std::filesystem::create_directories(path, ec);
    S().dataPath = std::move(path);
}

const std::string& Paths::ContentPath() { return S().contentPath; }
void Paths::SetContentPath(std::string path) { S().contentPath = std::move(path); }

std::string Paths::Join(const std::string& folder, const std::string& name) {
    // Without this an empty folder would give "/name", a path from the root. Otherwise one slash
    // is added only if needed: "a" and "a/" both give "a/name".
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

void Paths::Reset() {
    // Tests set their own data folder after the reset; the content folder stays.
    S().dataPath = "zorvik-data";
}

}  // namespace engine
