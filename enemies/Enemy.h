#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The pooled henchman. For now only the type that spawn records and random collections name.
class Enemy : public engine::Behaviour {};

}  // namespace zorvik
