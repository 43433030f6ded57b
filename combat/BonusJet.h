#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Marks a bonus jet; it holds nothing.
class BonusJet : public engine::Behaviour {};

}  // namespace zorvik
