/*
 * Presents several scene lists as one numbered sequence, in list order. The index and name lookups
 * both skip missing lists and add up the counts of the lists they pass, so a number from one fits
 * the other; the collecting methods join the lists in the same order.
 */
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
    for (const engine::Ref<SceneList>& ref : scenesLists) {
        const SceneList* list = ref.Get();
        if (!list) continue;
        // An index not below the list's count is taken as a miss. With lists of 3 and 4 scenes,
        // the second scene of the second list gives 3 + 1 = 4, and an unknown name gives 7.
        const int index = list->GetSceneIndex(name);
        if (index < list->Count()) return before + index;
        before += list->Count();
    }
    return before;
}

std::string SceneManager::GetSceneName(int index) const {
    int before = 0;
    for (const engine::Ref<SceneList>& ref : scenesLists) {
        const SceneList* list = ref.Get();
        if (!list) continue;
        // Index 4 over lists of 3 and 4 passes the first and asks the second for 1. A negative
        // index stops at the first list present with the empty text.
        if (index < before + list->Count()) return index < before ? std::string() : list->GetSceneName(index - before);
        before += list->Count();
    }
    return {};
}

bool SceneManager::Contains(const std::string& name) const {
    for (const engine::Ref<SceneList>& list : scenesLists)
        if (list && list->Contains(name)) return true;
    return false;
}

std::vector<SceneInfo> SceneManager::GetAllScenes() const {
    std::vector<SceneInfo> all;
    for (const engine::Ref<SceneList>& list : scenesLists)
        if (list) {
            const std::vector<SceneInfo> scenes = list->GetAllScenes();
            all.insert(all.end(), scenes.begin(), scenes.end());
        }
    return all;
}

std::vector<SceneInfo> SceneManager::GetActiveScenes() const {
    std::vector<SceneInfo> active;
    for (const engine::Ref<SceneList>& list : scenesLists)
        if (list) {
            const std::vector<SceneInfo> scenes = list->GetActiveScenes();
            active.insert(active.end(), scenes.begin(), scenes.end());
        }
    return active;
}

}  // namespace zorvik
