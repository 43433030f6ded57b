#pragma once

namespace zorvik {

// The moment a sound component plays by itself.
enum class PlayWhen {
    OnStart = 0,
    OnVisible = 1,
    Custom = 2,
    OnCollision = 3,
    OnInputDown = 4,
    OnInputUp = 5,
    OnInput = 6,
    MenuTransitionOn = 7,
    MenuTransitionOff = 8,
    OnEnable = 9,
};

}  // namespace zorvik
