#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class ObjectiveUIElement;

// The pause menu's current mission goals, one per line; hidden on the disabled layer without goals.
class PauseObjectivesDisplay : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

    // Scene data.
    std::vector<engine::Ref<ObjectiveUIElement>> objectiveUIElements;

    // Runtime.
    int defaultLayer = 0;
};

}  // namespace zorvik
