#pragma once

#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// Hands the shaders a clock that runs on real time: "_RealTime" = (t / 20, t, 2t, 3t).
class ShaderRealTime : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    int realTimeId = 0;
    engine::Vector4 realTimePackedVector;
};

}  // namespace zorvik
