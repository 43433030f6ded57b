/*
 * OnEnable starts an endless task that samples TimeController's real-time delta each frame, keeps
 * the lowest rate of the window, colours the label by it and starts over. The text stays at the
 * dots; the colour alone carries the result.
 */
#include "core/time/FrameCounter.h"

#include <algorithm>
#include <limits>

#include "core/startup/DebugTarloZorvik.h"
#include "core/time/TimeController.h"
#include "engine/math/Color.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<FrameCounter> registration{"FrameCounter",
                                                           [](auto& c) { c.Field("text", &FrameCounter::text); }};

constexpr float kWindowSeconds = 1.0f;
constexpr float kSlow = 30.0f;
constexpr float kFair = 50.0f;
}  // namespace

void FrameCounter::Awake() {
    if (!DebugTarloZorvik::IsDebugBuild()) engine::Object::Destroy(GetGameObject());
}

void FrameCounter::OnEnable() {
    if (engine::RichText* label = text.Get()) label->SetText("...");
    // Ends the loop of an earlier enable, so that two loops never share frameRate and delay.
    StopTask(windows);
    windows = StartTask(Windows());
}

engine::Task FrameCounter::Windows() {
    while (true) {
        const float first = TimeController::deltaRealtime;
        // A zero delta, as after a scene load, gives no rate; the largest float then lets the
        // first measured frame win the minimum.
        frameRate = first > 0.0f ? 1.0f / first : std::numeric_limits<float>::max();
        delay = kWindowSeconds;
        while (delay > 0.0f) {
            co_await engine::NextFrame{};
            const float step = TimeController::deltaRealtime;
            delay -= step;
            // Steps of 0.016, 0.040 and 0.020 s leave 25 here, which is below kSlow.
            if (step > 0.0f) frameRate = std::min(frameRate, 1.0f / step);
        }
        while (TimeController::deltaRealtime <= 0.0f) co_await engine::NextFrame{};
        engine::Color colour = engine::Color::Green();
        if (frameRate < kSlow)
            colour = engine::Color::Red();
        else if (frameRate < kFair)
            colour = engine::Color::White();
        if (engine::RichText* label = text.Get()) label->SetColor(colour);
    }
}

}  // namespace zorvik
