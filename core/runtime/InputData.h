#pragma once

#include <cstdint>

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace zorvik {

// One pointer sample of a frame: a finger, the mouse button as a touch, the hover position or an
// injected touch. Positions in pixels; times in seconds of game time.
class InputData {
public:
    enum class InputDataType { Mouse = 0, FakeMouseTouch = 1, FingerTouch = 2, SoakModeTouch = 3 };

    InputData() { Initialise(); }
    explicit InputData(const engine::Touch& touch) { Initialise(touch); }
    InputData(const InputData& other) = default;
    InputData& operator=(const InputData& other) = default;

    // Zero vectors, times and counts; frameTime = the game clock now; not valid.
    void Initialise();
    void Initialise(const engine::Touch& touch);
    void Initialise(const InputData& other) { *this = other; }

    engine::Vector3 position;
    engine::Vector3 deltaPosition;
    engine::Vector3 totalDeltaPosition;
    engine::Vector3 startPosition;
    float deltaTime = 0.0f;
    float totalTime = 0.0f;
    float phaseTime = 0.0f;
    float frameTime = 0.0f;
    int32_t frameCount = 0;
    int32_t tapCount = 0;
    bool wasTap = false;
    int32_t id = 0;
    bool valid = false;
    bool processed = false;
    InputDataType type = InputDataType::FakeMouseTouch;
    engine::TouchPhase phase = engine::TouchPhase::Ended;
};

}  // namespace zorvik
