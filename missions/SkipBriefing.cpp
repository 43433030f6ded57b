/*
 * Shows or hides the skip button at each level start and, when pressed, moves on to the next level
 * by way of the armoury.
 */
#include "missions/SkipBriefing.h"

#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "ui/menus/UIFlowController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SkipBriefing> registration{"SkipBriefing", [](auto& c) { c.Method("Skip", &SkipBriefing::Skip); }};
}  // namespace

// The subscription lasts until OnDestroy, not just while the object is active, because
// OnStartLevel is also what turns a hidden button back on.
void SkipBriefing::Awake() { LevelController::onLevelStart.Add(this, &SkipBriefing::OnStartLevel); }

void SkipBriefing::Start() {
    if (LevelController::CurrentLevel()) OnStartLevel();
}

void SkipBriefing::OnDestroy() { LevelController::onLevelStart.Remove(this, &SkipBriefing::OnStartLevel); }

void SkipBriefing::OnStartLevel() {
    const LevelDefinition* level = LevelController::CurrentLevel();
    const bool replayable = level && (level->levelType == LevelType::Briefing || level->levelType == LevelType::FinalCutScene);
    // The replayable test includes the null check, so it must stay in front of IsComplete.
    GetGameObject()->SetActive(replayable && level->IsComplete());
}

void SkipBriefing::Skip() {
    GameModeController::SelectNextLevel();
    UIFlowController::ShowArmoury(UIMenuManager::TransitionType::Forward, nullptr, true, true);
}

}  // namespace zorvik
