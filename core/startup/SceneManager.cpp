#include "core/startup/SceneManager.h"

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SceneManager> registration{"SceneManager"};
}  // namespace

void SceneManager::Awake() {
    engine::Log::Error(
        "SceneManager should never be instantiated. Scene references have to be removed from SceneInfo objects "
        "before this can be used at runtime.",
        GetGameObject());
}

int SceneManager::GetSceneIndex(const std::string& name) const {
    int before = 0;
    for (const SceneList* list : scenesLists) {
        if (!list) continue;
        for (int i = 0; i < list->Count(); ++i)
            if (list->scenes[static_cast<size_t>(i)] == name) return before + i;
        before += list->Count();
    }
    return before;
}

std::string SceneManager::GetSceneName(int index) const {
    int before = 0;
    for (const SceneList* list : scenesLists) {
        if (!list) continue;
        if (index < before + list->Count()) return index < before ? std::string() : list->scenes[static_cast<size_t>(index - before)];
        before += list->Count();
    }
    return {};
}

bool SceneManager::Contains(const std::string& name) const {
    for (const SceneList* list : scenesLists)
        if (list && list->Contains(name)) return true;
    return false;
}

std::vector<std::string> SceneManager::GetAllScenes() const {
    std::vector<std::string> all;
    for (const SceneList* list : scenesLists)
        if (list) {
            const std::vector<std::string> scenes = list->GetAllScenes();
            all.insert(all.end(), scenes.begin(), scenes.end());
        }
    return all;
}

std::vector<std::string> SceneManager::GetActiveScenes() const {
    std::vector<std::string> active;
    for (const SceneList* list : scenesLists)
        if (list) {
            const std::vector<std::string> scenes = list->GetActiveScenes();
            active.insert(active.end(), scenes.begin(), scenes.end());
        }
    return active;
}

}  // namespace zorvik
