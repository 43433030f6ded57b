#include "levels/GameModeController.h"

#include "engine/core/Statics.h"

namespace zorvik {

GameMode GameModeController::selectedMode = GameMode::Story;

namespace {
const engine::Statics::Registration reset{"GameModeController", [] { GameModeController::selectedMode = GameMode::Story; }};
}

}  // namespace zorvik
