#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The level map. For now only the flag that the last run earned hero-rating progress the map has
// not shown yet.
class LevelMapController : public engine::Behaviour {
public:
    static void EarnMissionProgress() { HasEarnedMissionProgress = true; }

    static bool HasEarnedMissionProgress;
};

}  // namespace zorvik
