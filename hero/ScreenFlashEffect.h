#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Flashes the screen through the hero camera once, when its object first runs, and on request.
class ScreenFlashEffect : public engine::Behaviour {
public:
    void Flash();

    void Start() override;
};

}  // namespace zorvik
