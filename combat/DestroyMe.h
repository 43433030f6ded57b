#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Marks an object that only the editor shows (markers, guides): in the running game it is removed
// the moment it is created.
class DestroyMe : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace zorvik
