#pragma once

#include <string>

namespace engine {

// Where the game keeps its files: the persistent data folder (set by the driver or a test) and the
// read-only content folder that holds data assets.
class Paths {
public:
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);  // created when missing
    static const std::string& ContentPath();
    static void SetContentPath(std::string path);
    static std::string Join(const std::string& folder, const std::string& name);
    static void Reset();
};

}  // namespace engine
