/*
 * Creates clips as world assets; a negative length ends up as zero.
 */
#include "engine/audio/AudioClip.h"

#include "engine/scene/World.h"

namespace engine {

AudioClip* AudioClip::Create(std::string name, float lengthSeconds) {
    return World::CreateAsset<AudioClip>(std::move(name), lengthSeconds);
}

}  // namespace engine
