#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class Hero;

// On the hero's model, next to its animator: relays the clips' animation events to the hero and
// lets the state records find their hero.
class HeroAnimator : public engine::Behaviour {
public:
    void Awake() override;
    // The hero in the parents, looked up again while none is cached.
    zorvik::Hero* Hero();
    // Animation event of the model's clips.
    void OnFootstep(int index);

    engine::Ref<zorvik::Hero> hero;
};

}  // namespace zorvik
