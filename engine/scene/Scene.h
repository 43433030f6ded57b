#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A loaded scene: its name, build index and root objects in order.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

    const std::string& GetName() const { return name; }
    int GetBuildIndex() const { return buildIndex; }
    bool IsLoaded() const { return loaded; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;

    std::string name;
    int buildIndex = -1;
    bool loaded = true;
    std::vector<GameObject*> roots;
};

// A scene load that completes over later frames.
class AsyncOperation {
public:
    bool IsDone() const { return done; }
    float Progress() const { return done ? 1.0f : progress; }
    // Accepted for the platform's sake; loads here have no background priority.
    int priority = 0;

private:
    friend class SceneManager;
    bool done = false;
    float progress = 0.0f;
};

}  // namespace engine
