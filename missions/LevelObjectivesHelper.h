#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Turns level start and level completion into objective events, from the equipped weapon, the
// level's record and the level's stat counters. It stays hooked from its creation on.
class LevelObjectivesHelper : public engine::Behaviour {
public:
    void Awake() override;

private:
    void OnLevelStart();
    void OnLevelComplete();
};

}  // namespace zorvik
