/*
 * Maps the distance moved since the last processed frame to the volume of the audio source on the
 * same object.
 */
#include "audiofx/VolumeFromSpeed.h"

#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<VolumeFromSpeed> registration{
    "VolumeFromSpeed", [](auto& c) {
        c.Field("minVolume", &VolumeFromSpeed::minVolume)
            .Field("maxVolume", &VolumeFromSpeed::maxVolume)
            .Field("minVolumeSpeed", &VolumeFromSpeed::minVolumeSpeed)
            .Field("maxVolumeSpeed", &VolumeFromSpeed::maxVolumeSpeed);
    }};
}  // namespace

void VolumeFromSpeed::Start() {
    engine::Log::Warning("component obsolete.", this);
    oldPosition = GetTransform()->GetPosition();
}

void VolumeFromSpeed::Update() {
    // Returns before the old position is updated, so movement made while time stands still counts
    // in the next running frame.
    if (engine::Time::DeltaTime() <= 0.0f) return;
    const engine::Vector3 position = GetTransform()->GetPosition();
    if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) {
        const float moved = engine::Vector3::Distance(position, oldPosition);
        // The speed limits are distances per frame. With limits 0 and 2 and volumes 0.2 to 1.0, a
        // move of 0.5 gives a fraction of 0.25 and a volume of 0.4.
        source->volume = engine::Mathf::Lerp(
            minVolume, maxVolume, engine::Mathf::InverseLerp(minVolumeSpeed, maxVolumeSpeed, moved));
    }
    oldPosition = position;
}

}  // namespace zorvik
