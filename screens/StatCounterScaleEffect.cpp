/*
 * Makes a counter pulse when its shown value climbs to a new whole number. OnDisplayChanged only
 * records the time of the change; Update turns the time since then into a scale every frame.
 */
#include "screens/StatCounterScaleEffect.h"

#include <cmath>

#include "core/util/ProxyCurve.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "screens/StatDisplayBase.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<StatCounterScaleEffect> registration{"StatCounterScaleEffect", [](auto& c) {
    c.Field("realTime", &StatCounterScaleEffect::realTime);
}};
constexpr float kMinPulseInterval = 0.05f;
}  // namespace

void StatCounterScaleEffect::Start() {
    display = GetComponent<StatDisplayBase>();
    if (StatDisplayBase* own = display.Get()) own->onDisplayChanged.Add(this, &StatCounterScaleEffect::OnDisplayChanged);
}

void StatCounterScaleEffect::OnDestroy() {
    if (StatDisplayBase* own = display.Get()) own->onDisplayChanged.Remove(this, &StatCounterScaleEffect::OnDisplayChanged);
}

void StatCounterScaleEffect::OnDisplayChanged(float newValue, float previous, float target) {
    // A change whose previous value equals its target starts no pulse and leaves oldValue alone.
    if (previous == target) return;
    const int whole = static_cast<int>(std::floor(newValue));
    const float now = Now();
    // Going from 3.9 to 4.1 restarts the pulse, from 4.1 to 4.6 does not. During a fast count,
    // steps within 0.05 seconds of the last pulse only update oldValue.
    if (whole > oldValue && now - lastChangedTime > kMinPulseInterval) lastChangedTime = now;
    oldValue = whole;
}

void StatCounterScaleEffect::Update() {
    const float since = Now() - lastChangedTime;
    // Curves hold the offset from normal size, and the two multiply: 0.2 and 0.1 give 1.2 * 1.1 =
    // 1.32.
    float s = localCurve.Evaluate(since) + 1.0f;
    if (const ProxyCurve* shared = scaleCurve.Get()) s *= shared->curve.Evaluate(since) + 1.0f;
    GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
}

float StatCounterScaleEffect::Now() const {
    return static_cast<float>(realTime ? engine::Time::RealTime() : engine::Time::GameTime());
}

}  // namespace zorvik
