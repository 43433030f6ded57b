#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

class PowerUp;

// The owner of the HUD's power-up slots, whose buttons call PowerUp::Activate. The slots' effects
// run on while the HUD hides behind the pause or continue screens, so the bar keeps them beside the
// menu it sits on rather than under it. Every slot is initialised when a level starts, once its hero
// exists, and reset when the level ends.
class PowerUpBar : public engine::Behaviour {
public:
    void InitialisePowerUps();
    void ResetPowerUps();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Tuned fields.
    engine::Ref<engine::Transform> slots;
    std::vector<engine::Ref<PowerUp>> powerUps;

private:
    bool movedSlots = false;
};

}  // namespace zorvik
