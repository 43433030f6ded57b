#include "screens/LevelMapController.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

bool LevelMapController::HasEarnedMissionProgress = false;

namespace {
const engine::ClassRegistration<LevelMapController> registration{"LevelMapController"};
const engine::Statics::Registration reset{"LevelMapController", [] { LevelMapController::HasEarnedMissionProgress = false; }};
}  // namespace

}  // namespace zorvik
