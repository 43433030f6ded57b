#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Marks the audio source beside it as one that plays on through an audio pause.
class PausedSoundListener : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace zorvik
