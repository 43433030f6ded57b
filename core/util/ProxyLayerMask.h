#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Holds one layer mask that several components share by referring to this holder.
class ProxyLayerMask : public engine::Behaviour {
public:
    uint32_t layerMask = 0;
};

}  // namespace zorvik
