#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// A list of clips that others draw from.
class ProxySoundClips : public engine::Behaviour {
public:
    // A random clip of the list; none for an empty list.
    engine::AudioClip* GetRandomClip() const;

    std::vector<engine::Ref<engine::AudioClip>> clips;
};

}  // namespace zorvik
