#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace zorvik {

// A flag beside a level node with a resting and a planting animation, for scenes to bind.
class MapLevelFlag : public engine::Behaviour {
public:
    void SpawnStatic();
    void PlaySpawnAnimation();

    engine::Ref<engine::Animator> animator;
};

}  // namespace zorvik
