/*
 * Does its one job in Awake: logs a warning, sets the flag if an audio source is there, then
 * disables itself as no per-frame work follows.
 */
#include "audiofx/PausedSoundListener.h"

#include "engine/audio/AudioSource.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PausedSoundListener> registration{"PausedSoundListener"};
}

void PausedSoundListener::Awake() {
    engine::Log::Warning("no longer needed?", this);
    if (auto* source = GetComponent<engine::AudioSource>()) source->ignoreListenerPause = true;
    SetEnabled(false);
}

}  // namespace zorvik
