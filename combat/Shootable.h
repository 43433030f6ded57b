#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Anything the player can tap to shoot. For now only the static target lists that every scene
// load empties.
class Shootable : public engine::Behaviour {
public:
    // Empties the target lists and clears each listed shootable's membership flags.
    static void ClearAllTargets();

    static std::vector<engine::Ref<Shootable>> targets;
    static std::vector<engine::Ref<Shootable>> movingTargets;

    bool isTarget = false;
    bool isMovingTarget = false;
};

}  // namespace zorvik
