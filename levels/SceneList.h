#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace zorvik {

// A named list of scenes, switched on or off as a whole (editor data).
struct SceneList {
    std::vector<std::string> scenes;
    bool enabled = true;

    int Count() const { return static_cast<int>(scenes.size()); }
    bool Contains(const std::string& name) const { return std::find(scenes.begin(), scenes.end(), name) != scenes.end(); }
    std::vector<std::string> GetAllScenes() const { return scenes; }
    std::vector<std::string> GetActiveScenes() const { return enabled ? scenes : std::vector<std::string>{}; }
};

}  // namespace zorvik
