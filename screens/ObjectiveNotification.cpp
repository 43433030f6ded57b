/*
 * Fills an in-level banner with one objective's text and experience prize, then starts its clip.
 * The same briefing goes into both the plain and the completed text, so the clip can switch
 * between the two looks without further code.
 */
#include "screens/ObjectiveNotification.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/reflect/Registration.h"
#include "engine/text/RichText.h"
#include "missions/Objective.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ObjectiveNotification> registration{"ObjectiveNotification", [](auto& c) {
    // Registered so that the "Show" clip can drive it by name.
    c.Field("isShowing", &ObjectiveNotification::isShowing)
        .Field("animator", &ObjectiveNotification::animator)
        .Field("objectiveText", &ObjectiveNotification::objectiveText)
        .Field("completedObjectiveText", &ObjectiveNotification::completedObjectiveText)
        .Field("prize", &ObjectiveNotification::prizeText);
}};
}  // namespace

void ObjectiveNotification::Show(const Objective& objective) {
    const std::string briefing = objective.GetBriefingString();
    if (objectiveText) objectiveText->SetText(briefing);
    if (completedObjectiveText) completedObjectiveText->SetText(briefing);
    // The prize is the fixed constant of this class, not a value read from the objective.
    if (prizeText)
        prizeText->SetText(LocalisationManager::GetLocalisedString("ID_OBJECTIVE_XP", {std::to_string(experiencePrize)}));
    if (animator) animator->Play("Show", 0, 0.0f);
}

}  // namespace zorvik
