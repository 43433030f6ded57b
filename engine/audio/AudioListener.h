#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Where the game hears from. Several may sit in a scene, each enabled or not; the volume and the
// pause are global. A pause holds every source that does not ignore it.
class AudioListener : public Behaviour {
public:
    static float GetVolume();
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPause(bool paused);
};

}  // namespace engine
