/*
 * Looks up, filters and extends a list of scene rows; Contains rests on GetSceneIndex, which
 * returns the row count for a name it does not find.
 */
#include "levels/SceneList.h"

#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SceneList> registration{"SceneList"};
}  // namespace

int SceneList::GetSceneIndex(const std::string& name) const {
    // Rows without a scene are passed over, so an empty name is never found.
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].HasScene() && scenes[i].scene == name) return static_cast<int>(i);
    return Count();
}

bool SceneList::Contains(const std::string& name) const { return GetSceneIndex(name) < Count(); }

std::string SceneList::GetSceneName(int index) const {
    if (index < 0 || index >= Count()) return {};
    return scenes[static_cast<size_t>(index)].scene;
}

std::vector<SceneInfo> SceneList::GetAllScenes() const {
    std::vector<SceneInfo> all;
    all.reserve(scenes.size());
    for (const SceneInfo& row : scenes) {
        SceneInfo copy(row);
        // Only the copy is switched off, so the rows keep their own flags while the list is off.
        copy.enabled = row.enabled && enableList;
        all.push_back(copy);
    }
    return all;
}

std::vector<SceneInfo> SceneList::GetActiveScenes() const {
    std::vector<SceneInfo> active;
    if (!enableList) return active;
    for (const SceneInfo& row : scenes)
        if (row.HasScene() && row.enabled) active.push_back(row);
    return active;
}

void SceneList::AddRange(const std::vector<std::string>& sceneNames) {
    // New rows are enabled and go at the end, without a check for duplicates; lookups by name find
    // the earliest.
    for (const std::string& name : sceneNames) scenes.emplace_back(name, true);
}

}  // namespace zorvik
