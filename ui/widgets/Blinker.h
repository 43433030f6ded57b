#pragma once

#include "audiofx/RendererExtra.h"
#include "core/util/ProxyCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Makes a model flash on and off by driving the counted visibility of its RendererExtra from a
// curve (visible where the curve is above 0.5). Blinkers are pooled templates: one is started on a
// target and goes back to its pool when done, never leaving a hide behind.
class Blinker : public engine::Behaviour {
public:
    engine::Ref<ProxyCurve> blink;
    bool loop = false;
    bool startSelf = false;  // start on the own RendererExtra when enabled
    bool realTime = false;
    engine::Ref<RendererExtra> rendererExtra;

    // Starts blinking the target now.
    void Blink(RendererExtra* blinkable);
    // Takes a pooled instance of the template at the origin and starts it on the target; none for
    // a missing template.
    static Blinker* Blink(const Blinker* blinkerTemplate, RendererExtra* blinkable);

    // The curve's duration (its last key), measured once.
    float Length();
    float GetTime() const;
    // Ends the running blink once: shows the target again if it was left hidden and returns the
    // blinker to its pool.
    void EndBlink();

    bool IsBlinking() const { return !ended; }
    bool IsShowing() const { return visible; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnEndOfLevelAutoPool() { EndBlink(); }

private:
    void BlinkUpdate();

    bool visible = true;
    bool wasVisible = true;
    engine::Ref<RendererExtra> blinkable;
    float blinkStartTime = 0.0f;
    float cachedLength = -1.0f;
    bool ended = true;  // no blink runs until one is started
};

}  // namespace zorvik
