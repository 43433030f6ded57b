#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"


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

    // Set before Awake too: the map shows and hides the tag while it may still be inactive.
    uint32_t onAnimationId = engine::Animator::StringToHash("On");
    uint32_t offAnimationId = engine::Animator::StringToHash("Off");
};

}  // namespace zorvik
