#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace zorvik {

class LevelDefinition;

// The map's objectives panel. For now a goal sequence that ends at once, no sideways camera shift
// and no hint.
class MapObjectives : public engine::Behaviour {
public:
    engine::Task GoalCompleteSequence() { co_return; }
    static bool IsHintActive(const LevelDefinition* /*level*/) { return false; }

    float mapCameraMoveScalar = 0.0f;
};

}  // namespace zorvik
