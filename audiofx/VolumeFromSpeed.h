#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// An older way to voice a moving object: its audio source's volume follows how far it moved in the
// frame. Kept for scenes that still carry it; it warns that it is obsolete.
class VolumeFromSpeed : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    // Scene data.
    float minVolume = 0.0f;
    float maxVolume = 1.0f;
    float minVolumeSpeed = 0.0f;
    float maxVolumeSpeed = 1.0f;

    // Runtime.
    engine::Vector3 oldPosition;
};

}  // namespace zorvik
