#include "missions/Objective.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

engine::Event<const std::string&, float> Objective::onObjectEvent;

void Objective::TriggerObjectiveEvent(const std::string& eventId, float value) {
    if (eventId.empty()) return;
    onObjectEvent.Raise(eventId, value);
}

std::string Objective::GetBriefingString() const {
    return LocalisationManager::GetLocalisedString("ID_OBJECTIVE_" + GetGameObject()->GetName());
}

namespace {
const engine::Statics::Registration reset{"Objective", [] { Objective::onObjectEvent.Clear(); }};
const engine::ClassRegistration<Objective> registration{"Objective", [](auto&) {}};
}  // namespace

}  // namespace zorvik
