/*
 * Holds one volume and one pause flag shared by all listeners, and puts both back to their
 * defaults on a statics reset.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace engine {

namespace {
struct Global {
    float volume = 1.0f;
    bool paused = false;
};
// A function-local static is built on first use, so other static initialisers can call in early.
Global& G() {
    static Global global;
    return global;
}

const Statics::Registration reset{"AudioListener", [] { G() = Global{}; }};
const ClassRegistration<AudioListener> registration{"AudioListener"};
}  // namespace

float AudioListener::GetVolume() { return G().volume; }
void AudioListener::SetVolume(float volume) { G().volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::IsPaused() { return G().paused; }
void AudioListener::SetPause(bool paused) { G().paused = paused; }

}  // namespace engine
