#include "levels/LevelController.h"

#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

engine::Event<> LevelController::onLevelReset;

namespace {
const engine::ClassRegistration<LevelController> registration{"LevelController"};
const engine::Statics::Registration reset{"LevelController", [] { LevelController::onLevelReset.Clear(); }};
}  // namespace

}  // namespace zorvik
