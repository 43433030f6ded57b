#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Put on a scene object whose meshes below it never move: when created it has them combined into
// static batches.
class StaticBatch : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace zorvik
