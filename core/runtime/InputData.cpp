/*
 * Fills a sample with starting values, either blank or taken from an engine touch. Both versions
 * set every field, because a recycled sample still holds the values of its last use.
 */
#include "core/runtime/InputData.h"

#include "engine/time/Time.h"

namespace zorvik {

void InputData::Initialise() {
    position = deltaPosition = totalDeltaPosition = startPosition = engine::Vector3();
    deltaTime = totalTime = phaseTime = 0.0f;
    frameTime = static_cast<float>(engine::Time::GameTime());
    frameCount = 0;
    tapCount = 0;
    wasTap = false;
    id = 0;
    valid = false;
    processed = false;
    type = InputDataType::FakeMouseTouch;
    phase = engine::TouchPhase::Ended;
}

void InputData::Initialise(const engine::Touch& touch) {
    position = startPosition = engine::Vector3(touch.position.x, touch.position.y, 0.0f);
    // The totals start as this one delta; InputManager::CaptureTouch replaces them when the
    // previous frame has a sample with the same id.
    deltaPosition = totalDeltaPosition = engine::Vector3(touch.deltaPosition.x, touch.deltaPosition.y, 0.0f);
    deltaTime = totalTime = phaseTime = touch.deltaTime;
    frameTime = static_cast<float>(engine::Time::GameTime());
    frameCount = 0;
    tapCount = touch.tapCount;
    wasTap = false;
    id = touch.fingerId;
    valid = true;
    processed = false;
    type = InputDataType::FingerTouch;
    phase = touch.phase;
}

}  // namespace zorvik
