/*
 * Turns a stat's value into a choice between two objects. The counter overload finds the value and
 * passes it to the float overload, which does the switching.
 */
#include "screens/OnOffStatDisplay.h"

#include "core/save/StatCounter.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<OnOffStatDisplay> registration{"OnOffStatDisplay", [](auto& c) {
    c.Field("threshold", &OnOffStatDisplay::threshold);
}};

// Skips objects already in the wanted state, so repeated updates with an unchanged result cause no
// activation calls.
void Switch(engine::GameObject* object, bool on) {
    if (object && object->ActiveSelf() != on) object->SetActive(on);
}
}  // namespace

void OnOffStatDisplay::UpdateText(StatCounter* counter, float /*oldValue*/, float newValue) {
    // The counter passed in wins, then the display's own; newValue is used only when there is
    // neither.
    const StatCounter* source = counter ? counter : statCounter.get();
    const float value = source ? source->FloatValue() : newValue;
    UpdateText(value, value, value);
}

void OnOffStatDisplay::UpdateText(float newValue, float /*previous*/, float /*target*/) {
    // The threshold itself counts as over: with threshold 3, a value of 3 shows overThreshold and
    // 2.9 shows underThreshold.
    const bool over = newValue >= threshold;
    Switch(overThreshold.Get(), over);
    Switch(underThreshold.Get(), !over);
}

}  // namespace zorvik
