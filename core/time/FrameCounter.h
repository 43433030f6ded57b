#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class RichText;
}

namespace zorvik {

// The frame-rate indicator of debug builds: a label whose colour gives the lowest frame rate of
// each second of real time (green, white below 50, red below 30). Outside debug builds it removes
// itself.
class FrameCounter : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::RichText> text;

    // Runtime.
    float frameRate = 0.0f;
    float delay = 0.0f;

private:
    engine::Task Windows();

    engine::TaskHandle windows;
};

}  // namespace zorvik
