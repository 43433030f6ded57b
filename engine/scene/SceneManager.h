#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

// Scenes registered by name with a builder (authored in content/), the build list, and loads. A load
// never happens inside the call: a plain load is in place at the end of the frame, an asynchronous one
// at the end of the next frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static void SetBuildList(std::vector<std::string> names);
    static int SceneCountInBuildSettings();
    static std::string GetSceneNameByBuildIndex(int index);
    static int GetBuildIndexByName(std::string_view name);

    // False (logged) when the name is not registered.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (logged) when the name is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void ReloadActiveScene();

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    // Loaded scenes in load order, the kept-across-loads scene last.
    static std::vector<Scene*> LoadedScenes();

    // Keeps an object (and its subtree) across single loads.
    static void DontDestroyOnLoad(class GameObject* object);
    static Scene* PersistentScene();

    static Event<Scene*, LoadSceneMode> sceneLoaded;

    // Driver side: carries out the loads that are due (end of frame).
    static void ProcessLoads();
    static bool HasPendingLoads();
    // The scene new objects go to: the one being built, else the active one.
    static Scene* CreationScene();
    static void Reset();
};

}  // namespace engine
