#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Pauses game time (and optionally sound) while it is enabled; its forms are bound to scene events.
class TimeControllerHelper : public engine::Behaviour {
public:
    void Pause(bool pause, bool pauseSound);
    void Pause();
    void Pause(bool pauseSound);
    void Unpause();

    void OnEnable() override;
    void OnDisable() override;

    bool pauseWhenEnabled = false;
    bool pauseSoundAsWell = false;
};

}  // namespace zorvik
