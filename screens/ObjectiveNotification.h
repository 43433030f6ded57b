#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class RichText;
}  // namespace engine

namespace zorvik {

class Objective;

// The in-level banner that announces a completed objective. For now what the objective queue
// needs: showing one objective, and the flag its "Show" animation holds up while it is on screen.
class ObjectiveNotification : public engine::Behaviour {
public:
    static constexpr int experiencePrize = 25;

    // Fills in the briefing and the experience prize and plays "Show".
    void Show(const Objective& objective);

    // Driven by the "Show" animation (an animated field); no code sets it.
    bool isShowing = false;

    // Scene data.
    engine::Ref<engine::RichText> objectiveText;
    engine::Ref<engine::RichText> prizeText;
    engine::Ref<engine::Animator> animator;
};

}  // namespace zorvik
