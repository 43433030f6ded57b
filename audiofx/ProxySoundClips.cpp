/*
 * Draws an index with the list's size as the exclusive upper bound; an empty list is answered
 * first, as it has no index to draw.
 */
#include "audiofx/ProxySoundClips.h"

#include "engine/math/Random.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ProxySoundClips> registration{
    "ProxySoundClips", [](auto& c) { c.Field("clips", &ProxySoundClips::clips); }};
}  // namespace

engine::AudioClip* ProxySoundClips::GetRandomClip() const {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))].Get();
}

}  // namespace zorvik
