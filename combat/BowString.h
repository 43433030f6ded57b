#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

class Weapon;

// The bow's string: stretched to the drawn arrow's end while the trigger is held, back at its rest
// point the frame it is released.
class BowString : public engine::Behaviour {
public:
    void LateUpdate() override;

    // Scene data.
    engine::Ref<engine::Transform> bowString;
    engine::Ref<engine::Transform> arrorEnd;
    engine::Ref<engine::Transform> defaultPoint;
    engine::Ref<Weapon> bow;
};

}  // namespace zorvik
