#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class RichText;
}  // namespace engine

namespace zorvik {

class Objective;

// The in-level banner that announces a completed objective with the experience it earns; the
// notification manager feeds it one objective at a time, waiting while its "Show" clip holds
// `isShowing` up.
class ObjectiveNotification : public engine::Behaviour {
public:
    static constexpr int experiencePrize = 25;

    // Fills in the briefing, in the plain and the completed look, and the experience prize, and
    // plays "Show" from its start.
    void Show(const Objective& objective);

    // Driven by the "Show" animation (an animated field); no code sets it.
    bool isShowing = false;

    // Scene data.
    engine::Ref<engine::RichText> objectiveText;
    engine::Ref<engine::RichText> completedObjectiveText;
    engine::Ref<engine::RichText> prizeText;
    engine::Ref<engine::Animator> animator;
};

}  // namespace zorvik
