#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// A power-up slot: the recharge clock on game time and a block flag, and the three events an effect
// component beside it binds to when created. The slot knows nothing of the effect it drives: an
// activation stamps the time and raises onActivate, and the effect does the work.
class PowerUp : public engine::Behaviour {
public:
    // Seconds of game time until the slot is ready again; zero or less is ready.
    float GetRechargeTimeLeft() const;
    bool CanActivate() const { return !blockActivate && GetRechargeTimeLeft() <= 0.0f; }
    bool BlockActivate() const { return blockActivate; }
    void BlockActivate(bool value) { blockActivate = value; }

    // Stamps the activation and raises onActivate; nothing while the slot cannot be used.
    void Activate();
    // Ready at once; the owner calls it once the level's hero exists.
    void Initialise();
    // Ready at once and unblocked; stops the running effect through onReset.
    void Reset();

    engine::Event<> onActivate;
    engine::Event<> onReset;
    engine::Event<> onInitialise;

    // Tuned field.
    float rechargeTime = 30.0f;
    float activatedTime = -100.0f;

    // Every recharge counts as 5 s while set, but only inside the development editor.
    static bool testPowerups;

private:
    bool blockActivate = false;
};

}  // namespace zorvik
