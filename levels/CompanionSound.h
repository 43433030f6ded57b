#pragma once

#include "engine/scene/Behaviour.h"
#include "levels/Companion.h"

namespace zorvik {

// Plays one of the companion's sounds each time it is enabled.
class CompanionSound : public engine::Behaviour {
public:
    void OnEnable() override;

    CompanionSounds sound = CompanionSounds::Talk;
};

}  // namespace zorvik
