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
    c.Field("isShowing", &ObjectiveNotification::isShowing);
}};
}  // namespace

void ObjectiveNotification::Show(const Objective& objective) {
    if (objectiveText) objectiveText->SetText(objective.GetBriefingString());
    if (prizeText)
        prizeText->SetText(LocalisationManager::GetLocalisedString("ID_OBJECTIVE_XP", {std::to_string(experiencePrize)}));
    if (animator) animator->Play("Show", -1, 0.0f);
}

}  // namespace zorvik
