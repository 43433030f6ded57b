#pragma once

#include "engine/scene/Behaviour.h"
#include "hero/HeroCameraSettingsData.h"

namespace zorvik {

// A camera settings record kept on a scene object, shared by the volumes that name it.
class HeroCameraSettings : public engine::Behaviour {
public:
    HeroCameraSettingsData settings;
};

}  // namespace zorvik
