#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
class RichText;
class Transform;
}  // namespace engine

namespace zorvik {

class Objective;

// One goal line: the goal's text with its progress and the experience it is worth, ticked once its
// completion has been played (or at once with `showUnshownAsComplete`), and a hint marker.
class ObjectiveUIElement : public engine::Behaviour {
public:
    static constexpr int experiencePrize = 25;

    // None hides the line.
    void DisplayObjective(Objective* objective);
    void ActivateHint(bool active);
    // Plays the goal's completion: ticked, marked shown, "Pop".
    void DisplayCompleted();
    Objective* DisplayedObjective() const;

    // Scene data.
    engine::Ref<engine::RichText> goalText;
    engine::Ref<engine::RichText> goalTextComplete;
    engine::Ref<engine::Renderer> tick;
    engine::Ref<engine::RichText> prize;
    engine::Ref<engine::Animator> animator;
    bool showUnshownAsComplete = false;
    engine::Ref<engine::GameObject> hintOn;
    engine::Ref<engine::GameObject> hintOff;
    engine::Ref<engine::Transform> xpSpawn;

    // Runtime.
    bool pendingCompleteAnimation = false;
    engine::Ref<Objective> displayedObjective;

private:
    void ShowComplete(bool complete);
};

}  // namespace zorvik
