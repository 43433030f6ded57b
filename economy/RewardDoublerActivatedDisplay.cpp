/*
 * Shows one of two scene objects according to the doubler's state. Both manager events lead to the
 * same refresh, which asks the manager for the current state instead of relying on which event was
 * raised.
 */
#include "economy/RewardDoublerActivatedDisplay.h"

#include "economy/RewardDoublerManager.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<RewardDoublerActivatedDisplay> registration{"RewardDoublerActivatedDisplay", [](auto& c) {
    c.Field("notActive", &RewardDoublerActivatedDisplay::notActive).Field("active", &RewardDoublerActivatedDisplay::active);
}};
}  // namespace

void RewardDoublerActivatedDisplay::Awake() {
    RewardDoublerManager::onRewardDoublerEnabled.Add(this, &RewardDoublerActivatedDisplay::UpdateVisibility);
    RewardDoublerManager::onRewardDoublerDisabled.Add(this, &RewardDoublerActivatedDisplay::UpdateVisibility);
}

// An unlock raises neither event, so reading the state at each enable is what picks it up.
void RewardDoublerActivatedDisplay::OnEnable() { UpdateVisibility(); }

void RewardDoublerActivatedDisplay::UpdateVisibility() {
    const bool on = RewardDoublerManager::RewardDoublerEnabled();
    if (notActive) notActive->SetActive(!on);
    if (active) active->SetActive(on);
}

}  // namespace zorvik
