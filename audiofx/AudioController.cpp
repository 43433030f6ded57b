/*
 * Publishes one audio root and its default sound definition through statics, so that other code
 * can reach them without a scene reference. Both are empty until Awake runs.
 */
#include "audiofx/AudioController.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
engine::Ref<AudioController> instance;
engine::Ref<SoundEffectDefinition> defaultSettings;

const engine::Statics::Registration reset{"AudioController", [] {
                                              instance.Reset();
                                              defaultSettings.Reset();
                                          }};
const engine::ClassRegistration<AudioController> registration{"AudioController"};
}  // namespace

AudioController* AudioController::GetInstance() { return instance.Get(); }

bool AudioController::InstanceExists() { return instance.Get() != nullptr; }

SoundEffectDefinition* AudioController::DefaultAudioSourceSettings() { return defaultSettings.Get(); }

void AudioController::Awake() {
    // Overwritten on each Awake, even by an empty reference, so the default always comes from the
    // latest root to wake.
    defaultSettings = defaultAudioSourceSettings;
    instance = this;
}

}  // namespace zorvik
