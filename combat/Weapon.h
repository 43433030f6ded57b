#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// A weapon instance. For now only the type that weapon modifiers change.
class Weapon : public engine::Behaviour {};

}  // namespace zorvik
