#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoxCollider;
}

namespace zorvik {

class ScrollingMenuElement;

// Keeps a menu item's touch box the size of its measured box.
class ScrollingMenuElementColliderBounds : public engine::Behaviour {
public:
    void ResizeCollider(ScrollingMenuElement* element);

    void Start() override;

    engine::Ref<engine::BoxCollider> boundsCollider;
    engine::Ref<ScrollingMenuElement> menuElement;
    engine::Vector3 padding;
};

}  // namespace zorvik
