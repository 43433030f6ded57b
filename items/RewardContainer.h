#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// What opening a reward case grants, filled in the scene. For now it holds no contents.
class RewardContainer : public engine::Behaviour {};

}  // namespace zorvik
