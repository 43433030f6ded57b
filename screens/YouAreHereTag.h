#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace zorvik {

class MapLevelSelector;

enum class YouAreHereTagSide { Left = 0, Right = 1 };

// The tag over the furthest level reached, standing on the side of the node that the node names.
class YouAreHereTag : public engine::Behaviour {
public:
    // Hides the tag when there is no node.
    void Show(const MapLevelSelector* selector);
    void Hide();

    void Awake() override;

    // Scene data.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> leftSide;
    engine::Ref<engine::GameObject> rightSide;

    uint32_t onAnimationId = 0;
    uint32_t offAnimationId = 0;
};

}  // namespace zorvik
