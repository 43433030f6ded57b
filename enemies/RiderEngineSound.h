#pragma once

#include "core/util/MinMaxValue.h"

namespace zorvik {

// The engine sound both rider vehicles share: on the ground the pitch climbs through the gears, in
// the air it warbles above the top of the range, and it is heard only near the view.
class RiderEngineSound {
public:
    // The vehicle's tuned values and the state the model keeps on it.
    struct Model {
        const MinMaxValue& enginePitch;
        float changeUpPitchShift;
        float airTimeExtraPitch;
        int gears;
        float& pitch;
        int& gear;
        float& volume;
    };

    // One frame of dt seconds. `running`: the vehicle lives (and can be heard at all); `audible`: it
    // is near the view; `gameTime` drives the warble in the air.
    static void Step(Model model, float dt, bool running, bool audible, bool inAir, double gameTime);
};

}  // namespace zorvik
