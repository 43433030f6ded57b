#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "levels/SceneList.h"

namespace zorvik {

// A holder of scene lists for editing tools; it must never be created in the running game. The
// lists read as one sequence.
class SceneManager : public engine::Behaviour {
public:
    void Awake() override;

    // A name found nowhere gives the total count.
    int GetSceneIndex(const std::string& name) const;
    // An index beyond the total gives the empty text.
    std::string GetSceneName(int index) const;
    bool Contains(const std::string& name) const;
    std::vector<SceneInfo> GetAllScenes() const;
    std::vector<SceneInfo> GetActiveScenes() const;

    // Missing lists are skipped.
    std::vector<engine::Ref<SceneList>> scenesLists;
};

}  // namespace zorvik
