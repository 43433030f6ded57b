/*
 * Turns matching events on the objective bus into progress. Each event must pass the configured
 * hero, weapon, world and game mode requirements as well as the id test, and then changes the
 * objective's value by the chosen method. One hero reference serves all these trackers and is
 * fetched on demand.
 */
#include "missions/ObjectiveTrackerEvent.h"

#include <algorithm>

#include "combat/WeaponGroup.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/Objective.h"

namespace zorvik {

engine::Ref<Hero> ObjectiveTrackerEvent::hero;

namespace {
const engine::ClassRegistration<ObjectiveTrackerEvent> registration{"ObjectiveTrackerEvent"};
const engine::Statics::Registration reset{"ObjectiveTrackerEvent", [] { ObjectiveTrackerEvent::hero.Reset(); }};
}  // namespace

Hero* ObjectiveTrackerEvent::SharedHero() {
    // An empty reference is looked up again on each call, so a hero that appears later is still
    // found.
    if (!hero) hero = Hero::GetHero();
    return hero.Get();
}

// The hero is looked up only for a requirement that needs it: without a hero the look-up searches
// the scene, and menus raise events with no hero in them.
bool ObjectiveTrackerEvent::HeroHasValidWeapon() const {
    if (requiredGameplayState != HeroGamePlayState::None) {
        const Hero* current = SharedHero();
        if (!current || current->GamePlayState() != requiredGameplayState) return false;
    }
    // A weapon group takes precedence: when one is set, the specific weapon id below is not
    // consulted.
    if (const WeaponGroup* group = requiredWeapons.Get()) {
        const Hero* current = SharedHero();
        return current && group->Contains(current->ActiveWeaponId());
    }
    if (specificWeaponId != WeaponId::None) {
        const Hero* current = SharedHero();
        return current && current->ActiveWeaponId() == specificWeaponId;
    }
    return true;
}

bool ObjectiveTrackerEvent::RequiresValidWeapon() const {
    return static_cast<bool>(requiredWeapons) || specificWeaponId != WeaponId::None;
}

void ObjectiveTrackerEvent::StartListening() { Objective::onObjectEvent.Add(this, &ObjectiveTrackerEvent::OnObjectiveEvent); }

void ObjectiveTrackerEvent::StopListening() { Objective::onObjectEvent.Remove(this, &ObjectiveTrackerEvent::OnObjectiveEvent); }

void ObjectiveTrackerEvent::OnObjectiveEvent(const std::string& id, float eventValue) {
    if (requiresShitlessHero) {
        const Hero* current = SharedHero();
        const HeroArmourController* armour = current ? current->ArmourController.Get() : nullptr;
        // A hero without an armour controller passes as unarmoured, while a missing hero fails the
        // requirement.
        if (!current || (armour && armour->HasArmour())) return;
    }
    if (requiresHeroOnVehicle) {
        const Hero* current = SharedHero();
        if (!current || !current->IsRidingVehicle()) return;
    }
    if (!HeroHasValidWeapon()) return;
    if (requiredWorldId != World::None) {
        const LevelDefinition* level = LevelController::CurrentLevel();
        // Without a current level a world requirement cannot be met, so the event is dropped.
        if (!level || level->world != requiredWorldId) return;
    }
    if (requiredGameMode != GameMode::None && GameModeController::SelectedMode() != requiredGameMode) return;
    if (id != eventId) return;
    Objective* owner = objective.Get();
    if (!owner) return;
    // From a value of 0, events of 5, -2 and 4 give 9 when accumulated, 4 when overwritten and 3
    // when counted. Accumulation ignores negative values, but overwriting stores them.
    switch (valueMethod) {
        case ValueMethod::AccumulateValue: owner->value += std::max(0.0f, eventValue); break;
        case ValueMethod::OverwriteValue: owner->value = eventValue; break;
        case ValueMethod::EventCount: owner->value += 1.0f; break;
    }
    // Called after the value is written, so that a progress check reads the new number.
    owner->OnProgressChanged();
}

}  // namespace zorvik
