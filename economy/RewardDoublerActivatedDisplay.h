#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// Shows one of two looks by the reward doubler's state: `active` while it is on, `notActive`
// while it is off. Either may be left empty.
class RewardDoublerActivatedDisplay : public engine::Behaviour {
public:
    void UpdateVisibility();

    void Awake() override;
    void OnEnable() override;

    // Scene data.
    engine::Ref<engine::GameObject> notActive;
    engine::Ref<engine::GameObject> active;
};

}  // namespace zorvik
