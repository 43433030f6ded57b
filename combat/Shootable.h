#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Anything that can be hit. For now only the shared target lists and their clearing on scene changes.
class Shootable : public engine::Behaviour {
public:
    bool targetAdded = false;
    bool movingTargetAdded = false;

    static std::vector<engine::Ref<Shootable>> targets;
    static std::vector<engine::Ref<Shootable>> movingTargets;

    // Empties both lists and clears the membership flags of the entries still alive.
    static void ClearAllTargets();
};

}  // namespace zorvik
