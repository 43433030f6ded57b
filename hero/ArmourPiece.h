#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// A piece of the hero's outfit. For now only its identity.
class ArmourPiece : public engine::Behaviour {};

}  // namespace zorvik
