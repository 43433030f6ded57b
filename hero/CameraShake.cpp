/*
 * Collects shakes as pairs of amplitude and phase and adds them up once per Update. Timed and
 * continuous shakes are kept as records; Update turns each live one into a pair through Shake, the
 * same call outside code uses for a one-frame impulse. The summed waves become the node's local
 * position, and the pairs are then cleared, so an impulse must be sent again for every frame it
 * should last.
 */
#include "hero/CameraShake.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {

using engine::Mathf;

const engine::ClassRegistration<CameraShake> registration{"CameraShake"};

constexpr int kListCapacity = 10;
constexpr float kScaleSpeed = 5.0f;
// Not a simple ratio, so the two axes drift against each other and the path does not soon repeat.
constexpr float kSecondAxisRatio = 1.7674f;

float Now() { return static_cast<float>(engine::Time::GameTime()); }

}  // namespace

CameraShake::CameraShake() { Reserve(); }

// Running shakes belong to the original; a copy starts still.
CameraShake::CameraShake(const CameraShake& other)
    : engine::Behaviour(other),
      blendScale(other.blendScale),
      scale(other.scale),
      blendUpOneshotDuration(other.blendUpOneshotDuration) {
    Reserve();
}

void CameraShake::Reserve() {
    amplitudeList.reserve(kListCapacity);
    sampleList.reserve(kListCapacity);
    oneshotShakeList.reserve(kListCapacity);
    continuousShakeList.reserve(kListCapacity);
}

void CameraShake::Shake(const float amplitude, const float sample) {
    amplitudeList.push_back(amplitude);
    sampleList.push_back(sample);
}

void CameraShake::ShakeOneshot(const float amplitude, const float frequency, const float duration) {
    auto shake = std::make_shared<OneshotShake>();
    const float now = Now();
    shake->startTime = now;
    shake->endTime = now + duration;
    // The fade fills all the time after the ramp up. With a duration of 0.5 and a ramp of 0.05 it
    // lasts 0.45 and starts just as the ramp ends.
    shake->fadeDuration = duration - blendUpOneshotDuration;
    shake->frequency = frequency;
    shake->amplitude = amplitude;
    // Game time seeds the phase, so shakes started at different moments do not swing in step. The
    // starting phase causes no jump because the ramp begins at 0.
    shake->sample = now;
    oneshotShakeList.push_back(std::move(shake));
}

std::shared_ptr<CameraShake::OneshotShake> CameraShake::StartShakeContinuous(const float amplitude,
                                                                             const float frequency) {
    auto shake = std::make_shared<OneshotShake>();
    const float now = Now();
    shake->startTime = now;
    // A negative end marks the shake as open-ended; Update tests for an end above 0 before it
    // fades or removes the record.
    shake->endTime = -1.0f;
    shake->fadeDuration = 0.0f;
    shake->frequency = frequency;
    shake->amplitude = amplitude;
    shake->sample = now;
    continuousShakeList.push_back(shake);
    return shake;
}

void CameraShake::EndContinuousShake(const std::shared_ptr<OneshotShake>& shake, const float fadeDuration) {
    if (!shake) return;
    // Ignores a record that has already run out and been removed, or that this component does not
    // hold.
    if (std::find(continuousShakeList.begin(), continuousShakeList.end(), shake) == continuousShakeList.end()) return;
    shake->endTime = Now() + fadeDuration;
    shake->fadeDuration = fadeDuration;
}

void CameraShake::Update() {
    const float now = Now();
    const float delta = engine::Time::DeltaTime();

    // Walks backwards so that erasing an entry does not shift the ones still to be visited.
    // `shake` refers into the record, which the erase may destroy, so nothing may use it
    // afterwards.
    for (int i = static_cast<int>(oneshotShakeList.size()) - 1; i >= 0; --i) {
        OneshotShake& shake = *oneshotShakeList[static_cast<size_t>(i)];
        if (shake.endTime < now) {
            oneshotShakeList.erase(oneshotShakeList.begin() + i);
            continue;
        }
        const float ramp = Mathf::InverseLerp(shake.startTime, shake.startTime + blendUpOneshotDuration, now);
        const float fade = Mathf::InverseLerp(shake.endTime - shake.fadeDuration, shake.endTime, now);
        // Squaring makes the shake die off quickly at first and gently at the end: halfway through
        // the fade a quarter of the amplitude is left.
        const float k = (1.0f - fade) * (1.0f - fade);
        Shake(ramp * k * shake.amplitude, shake.sample);
        // The phase advances more slowly as the shake fades, so it loses speed as well as size.
        // Adding up steps, rather than multiplying time by frequency, lets the frequency change
        // without a jump in phase.
        shake.sample += k * shake.frequency * delta;
    }

    for (int i = static_cast<int>(continuousShakeList.size()) - 1; i >= 0; --i) {
        OneshotShake& shake = *continuousShakeList[static_cast<size_t>(i)];
        if (shake.endTime > 0.0f && shake.endTime < now) {
            continuousShakeList.erase(continuousShakeList.begin() + i);
            continue;
        }
        const float ramp = Mathf::InverseLerp(shake.startTime, shake.startTime + blendUpOneshotDuration, now);
        float k = 1.0f;
        if (shake.endTime > 0.0f) {
            const float fade = 1.0f - Mathf::InverseLerp(shake.endTime - shake.fadeDuration, shake.endTime, now);
            k = fade * fade;
        }
        Shake(ramp * k * shake.amplitude, shake.sample);
        // Unlike a one-shot, a fading continuous shake slows to no less than half its frequency.
        shake.sample += delta * shake.frequency * Mathf::Lerp(0.5f, 1.0f, k);
    }

    // Changes of scale are eased in at 5 units per second. From the initial zero to the default
    // (1, 1, 1), a distance of about 1.73, takes about 0.35 s.
    currentScale = engine::Vector3::MoveTowards(currentScale, scale * blendScale, kScaleSpeed * delta);

    if (currentScale != engine::Vector3::Zero()) {
        engine::Vector3 offset = engine::Vector3::Zero();
        for (size_t i = 0; i < amplitudeList.size(); ++i) {
            // Samples count cycles, so 0.25 is a quarter turn: the sine is 1 and x moves by the
            // full amplitude times the scale.
            const float phase = 2.0f * Mathf::PI * sampleList[i];
            offset.x += amplitudeList[i] * Mathf::Sin(phase) * currentScale.x;
            offset.y += amplitudeList[i] * Mathf::Sin(phase * kSecondAxisRatio) * currentScale.y;
        }
        GetTransform()->SetLocalPosition(offset);
    }

    // Cleared even when the scale is zero and no offset was written; otherwise the pairs would
    // pile up and all play at once later.
    amplitudeList.clear();
    sampleList.clear();
}

}  // namespace zorvik
