#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
}

namespace zorvik {

// Keeps an animator moving at real speed while game time stands still (paused, or a time scale of
// 0), advancing it by hand by the capped real frame delta, so frame hitches stay clamped.
class ClampedRealtimeAnimator : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Scene data; the animator on the same object when none is set.
    engine::Ref<engine::Animator> animator;
};

}  // namespace zorvik
