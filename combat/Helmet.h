#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "hero/HeroAttachPointId.h"

namespace engine {
class GameObject;
}

namespace zorvik {

// The look of a helmet, data only.
class Helmet : public engine::Behaviour {
public:
    Helmet() = default;
    // A copy takes only the fly-off effect; the attach point stays the helmet's default.
    Helmet(const Helmet& other) : Behaviour(other), flyOffEffect(other.flyOffEffect) {}

    HeroAttachPointId attachPoint = HeroAttachPointId::Helmet;
    engine::Ref<engine::GameObject> flyOffEffect;
};

}  // namespace zorvik
