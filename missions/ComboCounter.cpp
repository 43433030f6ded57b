#include "missions/ComboCounter.h"

#include <algorithm>

#include "core/save/StatHelper.h"
#include "core/save/StatID.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace zorvik {

bool ComboCounter::comboActive = false;
float ComboCounter::comboTimer = 0.0f;
float ComboCounter::duration = 0.0f;
float ComboCounter::hitTime = 0.0f;

namespace {
const engine::ClassRegistration<ComboCounter> registration{"ComboCounter"};
const engine::Statics::Registration reset{"ComboCounter", [] {
    ComboCounter::comboActive = false;
    ComboCounter::comboTimer = 0.0f;
    ComboCounter::duration = 0.0f;
    ComboCounter::hitTime = 0.0f;
}};
}  // namespace

void ComboCounter::AddHit(float addition) {
    if (!comboActive) ActivateCombo();
    StatHelper::AddStatValue(StatID::ComboDamage, addition);
    hitTime = static_cast<float>(engine::Time::GameTime());
    ExtendCombo(1.0f);
}

void ComboCounter::ActivateCombo() {
    comboActive = true;
    comboTimer = duration;
    hitTime = 0.0f;
    StatHelper::SetStatValue(StatID::ComboTimer, 0.0f);
}

void ComboCounter::ExtendCombo(float scalar) { comboTimer = std::min(duration, duration * scalar + comboTimer); }

}  // namespace zorvik
