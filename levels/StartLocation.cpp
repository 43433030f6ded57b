/*
 * Hands the movement-state trigger found on its own object to the level controller as soon as the
 * component awakes.
 */
#include "levels/StartLocation.h"

#include "engine/reflect/Registration.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<StartLocation> registration{"StartLocation"};
}  // namespace

void StartLocation::Awake() { LevelController::StartLocation(GetComponent<HeroMovementStateTrigger>()); }

}  // namespace zorvik
