/*
 * Advances pitch, gear and volume by one frame, writing through the model's references and keeping
 * no state of its own.
 */
#include "enemies/RiderEngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace zorvik {

void RiderEngineSound::Step(Model model, float dt, bool running, bool audible, bool inAir, double gameTime) {
    using engine::Mathf;
    const MinMaxValue& range = model.enginePitch;
    if (!running) {
        // At 2 per second a full volume of 1 fades out in half a second.
        model.pitch = Mathf::MoveTowards(model.pitch, range.Min(), 2.0f * dt);
        model.volume = Mathf::MoveTowards(model.volume, 0.0f, 2.0f * dt);
        return;
    }
    model.volume = Mathf::MoveTowards(model.volume, audible ? 1.0f : 0.0f, (audible ? 2.0f : 1.0f) * dt);
    if (inAir) {
        // With the gear capped at 3, the climb after landing starts no slower than a third per
        // second.
        model.gear = std::min(model.gear, 3);
        const float warble = 0.1f * static_cast<float>(std::sin(50.0 * gameTime));
        model.pitch = Mathf::MoveTowards(model.pitch, range.Max() + model.airTimeExtraPitch + warble, 3.0f * dt);
        return;
    }
    // Higher gears climb more slowly: 1 per second in first, a quarter in fourth. The max keeps a
    // gear of 0 from dividing by zero.
    model.pitch = Mathf::MoveTowards(model.pitch, range.Max(), dt / static_cast<float>(std::max(1, model.gear)));
    if (model.gear < model.gears && range.GetT(model.pitch) > 0.9f) {
        model.gear += 1;
        model.pitch = range.Lerp(model.changeUpPitchShift);
    } else if (model.gear >= model.gears) {
        // A top gear drops back to the first on the next frame on the ground.
        model.gear = 1;
    }
}

}  // namespace zorvik
