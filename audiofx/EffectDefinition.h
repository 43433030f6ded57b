#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// The recipe of an effect on an effect template. Its contents and playing come with the effect manager.
class EffectDefinition : public engine::Behaviour {};

}  // namespace zorvik
