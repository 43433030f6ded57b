#pragma once

#include "engine/scene/Behaviour.h"
#include "hero/HeroCameraSettingsData.h"

namespace zorvik {

// One shared framing that several camera triggers can point at.
class HeroCameraSettings : public engine::Behaviour {
public:
    HeroCameraSettingsData settings;
};

}  // namespace zorvik
