#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// A pick-up that changes the hero for a while.
class PowerUp : public engine::Behaviour {};

}  // namespace zorvik
