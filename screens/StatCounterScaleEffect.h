#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class ProxyCurve;
class StatDisplayBase;

// Pulses its object's scale when the whole-number part of its display's value climbs, at most
// once per 0.05 s; a falling number never pulses.
class StatCounterScaleEffect : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Scene data.
    engine::Ref<ProxyCurve> scaleCurve;
    engine::AnimationCurve localCurve;
    bool realTime = false;

    engine::Ref<StatDisplayBase> display;
    float lastChangedTime = -1000.0f;
    int oldValue = 0;

private:
    void OnDisplayChanged(float newValue, float previous, float target);
    float Now() const;
};

}  // namespace zorvik
