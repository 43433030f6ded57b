/*
 * Turns requests to load a scene into queue entries and, when ProcessLoads runs, into built
 * scenes. Queue checks the name and works out the due frame; ProcessLoads picks the entries that
 * are due and hands each to Build, which unloads the old scenes for a single load, runs the
 * registered builder and then raises sceneLoaded. Everything else lives in one State reached
 * through S(), including the persistent scene, which is kept out of the loaded list and so
 * outlasts single loads.
 */
#include "engine/scene/SceneManager.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoop.h"
#include "engine/time/Time.h"

namespace engine {

Event<Scene*, LoadSceneMode> SceneManager::sceneLoaded;

namespace {
struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    int64_t dueFrame;
    std::shared_ptr<AsyncOperation> operation;
};

struct State {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::string> buildList;
    // Scene records stay until a reset, so a kept pointer never dangles.
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<Scene*> loaded;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    // Set only while a builder runs; CreationScene prefers it to the active scene.
    Scene* building = nullptr;
    std::vector<PendingLoad> pending;
    // Registrations made before the first reset (the content's own) survive resets.
    bool baselineTaken = false;
    std::map<std::string, SceneManager::Builder, std::less<>> baselineBuilders;
    std::vector<std::string> baselineBuildList;
};

void InitScenes(State& s) {
    s.scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    s.active = s.scenes.back().get();
    s.loaded.push_back(s.active);
    s.scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
    s.persistent = s.scenes.back().get();
}

State& S() {
    static State s;
    static bool ready = false;
    if (!ready) {
        ready = true;
        InitScenes(s);
    }
    return s;
}

// The first call saves the builders and the build list, and later calls go back to that copy, so
// names registered in between are dropped. Scene records are destroyed here, so Scene pointers
// from before a reset must not be used after it.
void ResetState() {
    State& s = S();
    if (!s.baselineTaken) {
        s.baselineTaken = true;
        s.baselineBuilders = s.builders;
        s.baselineBuildList = s.buildList;
    }
    s.builders = s.baselineBuilders;
    s.buildList = s.baselineBuildList;
    s.scenes.clear();
    s.loaded.clear();
    s.pending.clear();
    s.building = nullptr;
    InitScenes(s);
    SceneManager::sceneLoaded.Clear();
}

const Statics::Registration reset{"SceneManager", [] { ResetState(); }, -55};

// The old scene went back to the allocator in scattered pieces that the new one did not all reuse;
// the whole free pages among them go back to the system, so that resident memory follows what the
// game holds rather than the most it ever held.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Unload(Scene* scene) {
    // Ids are gathered before anything is destroyed, so the loop doesn't depend on the root list
    // while it shrinks, and each object is looked up again just before its turn.
    std::vector<ObjectId> roots;
    for (GameObject* go : scene->GetRootGameObjects()) roots.push_back(go->GetInstanceId());
    for (ObjectId id : roots) Object::DestroyImmediate(detail::Lookup(id));
    std::erase(S().loaded, scene);
}

void Build(const std::string& name, LoadSceneMode mode) {
    State& s = S();
    auto builder = s.builders.find(name);
    if (builder == s.builders.end()) return;
    if (mode == LoadSceneMode::Single) {
        // A copy, because Unload erases from s.loaded.
        const std::vector<Scene*> old = s.loaded;
        for (Scene* scene : old) Unload(scene);
    }
    s.scenes.push_back(std::make_unique<Scene>(name, SceneManager::GetBuildIndexByName(name)));
    Scene* scene = s.scenes.back().get();
    s.loaded.push_back(scene);
    // An additive load leaves the active scene alone unless that one is no longer loaded. This
    // comes before the batch closes, so Awake and OnEnable already see the new active scene.
    if (mode == LoadSceneMode::Single || !s.active || !s.active->IsLoaded()) s.active = scene;
    // Every component of the scene is constructed before any of them is created.
    Scene* previous = s.building;
    s.building = scene;
    SceneLoop::BeginBatch();
    builder->second(*scene);
    // Put back before EndBatch, so objects made by the callbacks it runs go to the active scene,
    // even when an additive scene was just built.
    s.building = previous;
    SceneLoop::EndBatch();
    if (mode == LoadSceneMode::Single) {
        Time::MarkLevelLoaded();
        ReturnFreedMemory();
    }
    Log::Debug("Loaded scene " + name + (mode == LoadSceneMode::Single ? "" : " (additive)"));
    SceneManager::sceneLoaded.Raise(scene, mode);
}

bool Queue(std::string_view name, LoadSceneMode mode, int64_t framesAhead, std::shared_ptr<AsyncOperation> op) {
    if (!SceneManager::IsRegistered(name)) {
        Log::Error("Scene " + std::string(name) + " can't be loaded: it is not registered.");
        return false;
    }
    // A load asked for between frames belongs to the next frame.
    const int64_t frame = Engine::IsInFrame() ? Time::FrameCount() : Time::FrameCount() + 1;
    // Asked for in frame 10, a plain load is due in frame 10 and an asynchronous one in 11; asked
    // for after frame 10 has ended, they are due in 11 and 12.
    S().pending.push_back({std::string(name), mode, frame + framesAhead, std::move(op)});
    return true;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) { S().builders[std::move(name)] = std::move(builder); }
bool SceneManager::IsRegistered(std::string_view name) { return S().builders.find(name) != S().builders.end(); }
void SceneManager::SetBuildList(std::vector<std::string> names) { S().buildList = std::move(names); }
int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(S().buildList.size()); }

std::string SceneManager::GetSceneNameByBuildIndex(int index) {
    if (index < 0 || index >= SceneCountInBuildSettings()) return {};
    return S().buildList[static_cast<size_t>(index)];
}

int SceneManager::GetBuildIndexByName(std::string_view name) {
    const auto& list = S().buildList;
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return Queue(name, mode, 0, nullptr); }

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::string name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " can't be loaded: it is not in the build list.");
        return false;
    }
    return LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // The queue and the caller share op. Asked for in frame 10, it shows 0.1 here, 0.9 once
    // ProcessLoads has run in frame 10, and done after the run in frame 11.
    if (!Queue(name, mode, 1, op)) return nullptr;
    op->progress = 0.1f;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " can't be loaded: it is not in the build list.");
        return nullptr;
    }
    return LoadSceneAsync(name, mode);
}

// This is a single load, so additive scenes go as well. The initial untitled scene can be reloaded
// only if a builder is registered under its name.
void SceneManager::ReloadActiveScene() {
    if (S().active) LoadScene(S().active->GetName());
}

Scene* SceneManager::GetActiveScene() { return S().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == S().persistent) return false;
    S().active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* scene : S().loaded)
        if (scene->GetName() == name) return scene;
    return nullptr;
}

int SceneManager::SceneCount() { return static_cast<int>(S().loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= SceneCount()) return nullptr;
    return S().loaded[static_cast<size_t>(index)];
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> scenes = S().loaded;
    scenes.push_back(S().persistent);
    return scenes;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, since it is the root that gets attached to a scene; templates belong
    // to none and are left alone.
    GameObject* root = object->GetTransform()->GetRoot()->GetGameObject();
    if (root->IsTemplate()) return;
    root->AttachTo(S().persistent);
}

Scene* SceneManager::PersistentScene() { return S().persistent; }

void SceneManager::ProcessLoads() {
    State& s = S();
    // A builder or callback may queue another load that is due at once, which the next pass picks
    // up. The limit of 8 stops scenes that keep loading each other from holding the frame for
    // ever; what is left waits for the next call.
    for (int guard = 0; guard < 8 && !s.pending.empty(); ++guard) {
        std::vector<PendingLoad> due;
        std::vector<PendingLoad> later;
        // Split before building, because Build can add to s.pending while it runs.
        for (PendingLoad& p : s.pending) (p.dueFrame <= Time::FrameCount() ? due : later).push_back(std::move(p));
        s.pending = std::move(later);
        if (due.empty()) break;
        for (PendingLoad& p : due) {
            Build(p.name, p.mode);
            if (p.operation) p.operation->done = true;
        }
    }
    for (PendingLoad& p : s.pending)
        if (p.operation) p.operation->progress = 0.9f;
}

bool SceneManager::HasPendingLoads() { return !S().pending.empty(); }

Scene* SceneManager::CreationScene() { return S().building ? S().building : S().active; }

void SceneManager::Reset() { ResetState(); }

}  // namespace engine
