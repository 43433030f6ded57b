#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// A marker kept by older scenes; it does nothing.
class OrderPropsByPosition : public engine::Behaviour {};

}  // namespace zorvik
