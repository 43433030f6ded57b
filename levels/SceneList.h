#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace zorvik {

// One row of a scene list: a scene by name (empty: no scene) and whether the row is on.
struct SceneInfo {
    SceneInfo() = default;
    SceneInfo(std::string sceneName, bool isEnabled = true) : scene(std::move(sceneName)), enabled(isEnabled) {}
    SceneInfo(const SceneInfo& other) = default;
    SceneInfo& operator=(const SceneInfo& other) = default;

    bool HasScene() const { return !scene.empty(); }
    bool operator==(const SceneInfo& other) const = default;

    std::string scene;
    bool enabled = true;
};

// A list of scene rows that editing tools read, switched on or off as a whole.
class SceneList : public engine::Behaviour {
public:
    // The first row holding that scene; the row count when none does.
    int GetSceneIndex(const std::string& name) const;
    int Count() const { return static_cast<int>(scenes.size()); }
    bool Contains(const std::string& name) const;
    // Empty past the end or for a row without a scene.
    std::string GetSceneName(int index) const;
    // Copies of every row, each enabled only when it and the list are.
    std::vector<SceneInfo> GetAllScenes() const;
    // Copies of the enabled rows that hold a scene; none while the list is off.
    std::vector<SceneInfo> GetActiveScenes() const;
    void Clear() { scenes.clear(); }
    void AddRange(const std::vector<std::string>& sceneNames);

    bool enableList = true;
    std::vector<SceneInfo> scenes;
};

}  // namespace zorvik
