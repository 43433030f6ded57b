#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// The base of all projectiles. For now only its interception event.
class Projectile : public engine::Behaviour {
public:
    engine::Event<Projectile&> onIntercepted;
};

}  // namespace zorvik
