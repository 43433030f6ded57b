#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "levels/LevelType.h"

namespace zorvik {

// The record of one level: its scene and the flags that say it is unlocked and complete.
class LevelDefinition : public engine::Object {
public:
    LevelDefinition() = default;
    explicit LevelDefinition(std::string name) : engine::Object(std::move(name)) {}

    // Whether the level's completion flag is set.
    bool IsComplete() const;
    // Sets the level's unlock flag.
    void Unlock() const;

    std::string nameId;
    LevelType levelType = LevelType::Mission;
    // The build index and the name of the level's scene.
    int sceneIndex = -1;
    std::string sceneName;
    std::string unlockId;
    std::string completeId;
    bool showTitle = true;
};

}  // namespace zorvik
