/*
 * Shows one goal line and keeps its open look, its completed look and its hint marker in step.
 * DisplayObjective binds a goal and picks the look. A completion the player has not yet seen stays
 * in the open look with pendingCompleteAnimation raised, until DisplayCompleted ticks it and marks
 * the goal as shown.
 */
#include "screens/ObjectiveUIElement.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "missions/Objective.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ObjectiveUIElement> registration{"ObjectiveUIElement", [](auto& c) {
    c.Field("goalText", &ObjectiveUIElement::goalText)
        .Field("goalTextComplete", &ObjectiveUIElement::goalTextComplete)
        .Field("tick", &ObjectiveUIElement::tick)
        .Field("prize", &ObjectiveUIElement::prize)
        .Field("animator", &ObjectiveUIElement::animator)
        .Field("showUnshownAsComplete", &ObjectiveUIElement::showUnshownAsComplete)
        .Field("hintOn", &ObjectiveUIElement::hintOn)
        .Field("hintOff", &ObjectiveUIElement::hintOff)
        .Field("xpSpawn", &ObjectiveUIElement::xpSpawn);
}};

void Show(engine::Component* part, bool shown) {
    if (part) part->GetGameObject()->SetActive(shown);
}
}  // namespace

Objective* ObjectiveUIElement::DisplayedObjective() const { return displayedObjective.Get(); }

void ObjectiveUIElement::DisplayObjective(Objective* objective) {
    // Every newly bound line starts unlit; the hint has to be turned on again after this call.
    ActivateHint(false);
    displayedObjective = objective;
    GetGameObject()->SetActive(objective != nullptr);
    if (!objective) return;
    bool complete = objective->IsComplete();
    if (!showUnshownAsComplete) {
        // A goal with IsComplete true but CompleteAndShown false raises the pending flag and is
        // still drawn open, with its prize and no tick. Once CompleteAndShown is true, the same
        // call draws it ticked.
        if (complete && !objective->CompleteAndShown) pendingCompleteAnimation = true;
        complete = complete && objective->CompleteAndShown;
    }
    const std::string text = objective->GetBrifingAndProgressStringByDisplayType();
    if (goalText) goalText->SetText(text);
    if (goalTextComplete) goalTextComplete->SetText(text);
    if (prize)
        prize->SetText(LocalisationManager::GetLocalisedString("ID_OBJECTIVE_XP", {std::to_string(experiencePrize)}));
    ShowComplete(complete);
}

// The open text and the prize are visible exactly when the completed text and the tick are not.
// The tick is switched through its renderer, so its object stays as it is.
void ObjectiveUIElement::ShowComplete(bool complete) {
    Show(goalText.Get(), !complete);
    Show(goalTextComplete.Get(), complete);
    Show(prize.Get(), !complete);
    if (engine::Renderer* mark = tick.Get()) mark->SetEnabled(complete);
}

void ObjectiveUIElement::ActivateHint(bool active) {
    const Objective* shown = displayedObjective.Get();
    // A request to light the marker is ignored for an empty line or a completed goal, and hintOff
    // shows instead.
    const bool lit = shown && !shown->IsComplete() && active;
    if (engine::GameObject* on = hintOn.Get()) on->SetActive(lit);
    if (engine::GameObject* off = hintOff.Get()) off->SetActive(!lit);
}

void ObjectiveUIElement::DisplayCompleted() {
    ActivateHint(false);
    // The mark is kept on the goal itself, so a later DisplayObjective draws it as complete
    // instead of raising the pending flag again.
    if (Objective* shown = displayedObjective.Get()) shown->CompleteAndShown = true;
    pendingCompleteAnimation = false;
    ShowComplete(true);
    if (engine::Animator* pop = animator.Get()) pop->Play("Pop", -1, 0.0f);
}

}  // namespace zorvik
