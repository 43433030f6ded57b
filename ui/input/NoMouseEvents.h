#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

// Marks a camera that must never deliver the platform's own pointer events. The engine sends none
// through cameras (all UI input goes through UIElementManager), so there is nothing to switch off.
class NoMouseEvents : public engine::Behaviour {};

}  // namespace zorvik
