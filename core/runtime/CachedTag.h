#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Puts its object into the unique-tag cache under the object's tag when created.
class CachedTag : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace zorvik
