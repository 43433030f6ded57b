#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Marks the particle parts of a weapon model; it does nothing by itself.
class WeaponParticles : public engine::Behaviour {};

}  // namespace zorvik
