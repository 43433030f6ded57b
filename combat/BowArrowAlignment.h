#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace zorvik {

// Keeps a shown arrow pointing at the bow.
class BowArrowAlignment : public engine::Behaviour {
public:
    void LateUpdate() override;

    // Scene data.
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::Transform> bow;
};

}  // namespace zorvik
