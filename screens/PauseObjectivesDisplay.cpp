/*
 * Deals the current objectives out to the line elements in order each time the display is enabled,
 * and moves the whole object between its own layer and the disabled one.
 */
#include "screens/PauseObjectivesDisplay.h"

#include "core/runtime/LayerManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "missions/MissionObjectivesManager.h"
#include "screens/ObjectiveUIElement.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<PauseObjectivesDisplay> registration{"PauseObjectivesDisplay", [](auto& c) {
    c.Field("objectiveUIElements", &PauseObjectivesDisplay::objectiveUIElements);
}};
}  // namespace

// Read before OnEnable can switch the layer, or the disabled layer would be remembered as the
// normal one.
void PauseObjectivesDisplay::Awake() { defaultLayer = GetGameObject()->GetLayer(); }

void PauseObjectivesDisplay::OnEnable() {
    const std::vector<Objective*> goals = MissionObjectivesManager::GetCurrentObjectives();
    SceneObjectExtensions::SetLayerRecursively(GetGameObject(), goals.empty() ? LayerManager::GetDisabledLayer() : defaultLayer);
    // Spare lines get nullptr: with 2 goals and 3 lines the third is passed none. Goals beyond the
    // last line are not shown.
    for (size_t i = 0; i < objectiveUIElements.size(); ++i)
        if (ObjectiveUIElement* line = objectiveUIElements[i].Get()) line->DisplayObjective(i < goals.size() ? goals[i] : nullptr);
}

}  // namespace zorvik
