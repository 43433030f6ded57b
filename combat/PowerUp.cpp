/*
 * Keeps a slot's readiness as one time stamp compared with game time, so nothing has to count down
 * per frame. Activate, Initialise and Reset change the state first and raise their event last, so
 * handlers see the new state.
 */
#include "combat/PowerUp.h"

#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

bool PowerUp::testPowerups = false;

namespace {
const engine::ClassRegistration<PowerUp> registration{"PowerUp", [](auto& c) {
    c.Method("Activate", &PowerUp::Activate)
        .Method("Initialise", &PowerUp::Initialise)
        .Method("Reset", &PowerUp::Reset)
        .Field("rechargeTime", &PowerUp::rechargeTime);
}};
const engine::Statics::Registration reset{"PowerUp", [] { PowerUp::testPowerups = false; }};

// Set on the stamp by Initialise and Reset: ready whatever the recharge.
constexpr float kLongAgo = -1000.0f;

float Now() {
    return static_cast<float>(engine::Time::GameTime());
}
}  // namespace

float PowerUp::GetRechargeTimeLeft() const {
    const float recharge = testPowerups && engine::Application::IsEditor() ? 5.0f : rechargeTime;
    // Stamped at 100 with a recharge of 30, the slot has 18 left at 112 and is ready from 130 on.
    return activatedTime + recharge - Now();
}

void PowerUp::Activate() {
    if (!CanActivate()) return;
    activatedTime = Now();
    onActivate.Raise();
}

// Leaves blockActivate as it is, unlike Reset.
void PowerUp::Initialise() {
    activatedTime = kLongAgo;
    onInitialise.Raise();
}

void PowerUp::Reset() {
    activatedTime = kLongAgo;
    blockActivate = false;
    onReset.Raise();
}

}  // namespace zorvik
