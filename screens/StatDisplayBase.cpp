/*
 * Ties a display to its stat counter. Awake finds the counter, OnEnable listens to it and shows
 * its current value, and OnStatEvent passes later events to the counter form of UpdateText, which
 * derived displays override. The UpdateText bodies here are empty, so an override has to call
 * OnDisplayChanged itself for listeners to hear of a new value.
 */
#include "screens/StatDisplayBase.h"

#include "core/save/StatCounter.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<StatDisplayBase> registration{"StatDisplayBase", [](auto& c) {
    c.Field("displayStat", &StatDisplayBase::displayStat);
}};
}  // namespace

void StatDisplayBase::UpdateText(StatCounter* /*counter*/, float /*oldValue*/, float /*newValue*/) {}

void StatDisplayBase::UpdateText(float /*newValue*/, float /*previous*/, float /*target*/) {}

void StatDisplayBase::SetText(float newValue) { UpdateText(newValue, newValue, newValue); }

void StatDisplayBase::OnDisplayChanged(float newValue, float previous, float target) {
    onDisplayChanged.Raise(newValue, previous, target);
}

void StatDisplayBase::Awake() {
    if (displayStat != StatID::None) statCounter = StatCounter::GetStatCounter(displayStat);
    Initialise();
}

void StatDisplayBase::OnEnable() {
    if (!statCounter) return;
    // Not onChanged2: that one belongs to the objective trackers.
    statCounter->onChanged.Add(this, &StatDisplayBase::OnStatEvent);
    statCounter->onReset.Add(this, &StatDisplayBase::OnStatEvent);
    statCounter->onLoad.Add(this, &StatDisplayBase::OnStatEvent);
    // Changes made while disabled were not heard, so the current value is shown directly.
    SetText(statCounter->FloatValue());
}

void StatDisplayBase::OnDisable() {
    if (!statCounter) return;
    statCounter->onChanged.Remove(this, &StatDisplayBase::OnStatEvent);
    statCounter->onReset.Remove(this, &StatDisplayBase::OnStatEvent);
    statCounter->onLoad.Remove(this, &StatDisplayBase::OnStatEvent);
}

void StatDisplayBase::Start() {
    // OnEnable may have drawn the value before a listener subscribed, so it is announced once
    // more. Three equal arguments mark it as no blend.
    if (!statCounter || !onDisplayChanged.HasSubscribers()) return;
    const float value = statCounter->FloatValue();
    OnDisplayChanged(value, value, value);
}

void StatDisplayBase::OnStatEvent(StatCounter& counter, float oldValue, float newValue) {
    UpdateText(&counter, oldValue, newValue);
}

}  // namespace zorvik
