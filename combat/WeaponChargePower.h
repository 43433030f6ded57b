#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Marks a weapon that charges each shot. For now only its presence is read.
class WeaponChargePower : public engine::Behaviour {};

}  // namespace zorvik
