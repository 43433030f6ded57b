/*
 * Sets its own object active or inactive by the current level's type and completion, once on Awake
 * and again at each level start. The subscription lasts until OnDestroy, so a button that has
 * hidden itself can still be shown by a later level.
 */
#include "ui/menus/AbortMissionButton.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<AbortMissionButton> registration{"AbortMissionButton"};
}  // namespace

void AbortMissionButton::Awake() {
    LevelController::onLevelStart.Add(this, &AbortMissionButton::ApplyRule);
    ApplyRule();
}

void AbortMissionButton::OnDestroy() { LevelController::onLevelStart.Remove(this, &AbortMissionButton::ApplyRule); }

void AbortMissionButton::ApplyRule() {
    const LevelDefinition* level = LevelController::CurrentLevel();
    // With no current level the button keeps the state it had.
    if (!level) return;
    GetGameObject()->SetActive(level->levelType != LevelType::Tutorial || level->IsComplete());
}

}  // namespace zorvik
