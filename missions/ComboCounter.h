#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The combo of the in-level HUD. For now only its counting of damaging hits: all state is static.
class ComboCounter : public engine::Behaviour {
public:
    // Starts the combo when none runs, adds the damage to the combo's damage total, stamps the hit
    // time and refills the combo timer.
    static void AddHit(float addition);
    static bool IsComboActive() { return comboActive; }

    static bool comboActive;
    static float comboTimer;
    // The full timer length.
    static float duration;
    // Game time of the last hit.
    static float hitTime;

private:
    static void ActivateCombo();
    static void ExtendCombo(float scalar);
};

}  // namespace zorvik
