#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// A hostage a level step spawns. For now only the type that spawn records name.
class Hostage : public engine::Behaviour {};

}  // namespace zorvik
