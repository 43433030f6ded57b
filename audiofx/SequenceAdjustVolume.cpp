/*
 * Ties a volume blend to the start of a level sequence step. Awake takes the assigned step, or the
 * one on the same object, and subscribes to its start event, whose handler passes the target
 * volume and blend time to the sound.
 */
#include "audiofx/SequenceAdjustVolume.h"

#include "audiofx/SoundEffect.h"
#include "engine/reflect/Registration.h"
#include "levels/LevelSequence.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SequenceAdjustVolume> registration{"SequenceAdjustVolume", [](auto& c) {
    using S = SequenceAdjustVolume;
    c.Field("soundEffect", &S::soundEffect)
        .Field("volume", &S::volume)
        .Field("blendTime", &S::blendTime)
        .Field("sequence", &S::sequence);
}};
}  // namespace

void SequenceAdjustVolume::Awake() {
    if (!sequence) sequence = GetComponent<LevelSequence>();
    if (LevelSequence* step = sequence.Get()) {
        step->onSequenceStart.Add(this, &SequenceAdjustVolume::OnSequenceStart);
        // Keeps the step that was really subscribed to, so OnDestroy removes the handler there
        // even if the public reference has changed since.
        subscribed = step;
    }
}

void SequenceAdjustVolume::OnDestroy() {
    if (LevelSequence* step = subscribed.Get()) step->onSequenceStart.Remove(this, &SequenceAdjustVolume::OnSequenceStart);
}

void SequenceAdjustVolume::OnSequenceStart(LevelSequence* /*step*/) {
    if (SoundEffect* sound = soundEffect.Get()) sound->BlendVolume(volume, blendTime);
}

}  // namespace zorvik
