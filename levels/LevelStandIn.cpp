/*
 * Adds up frame time until playSeconds is reached, then marks the tutorial flag, if one is set,
 * and opens the main menu.
 */
#include "levels/LevelStandIn.h"

#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "missions/TutorialManager.h"
#include "ui/menus/UIFlowController.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<LevelStandIn> registration{"LevelStandIn"};
}  // namespace

void LevelStandIn::Start() {
    if (Hero* hero = Hero::GetHero()) hero->Spawn();
}

void LevelStandIn::Update() {
    if (finished) return;
    played += engine::Time::DeltaTime();
    if (played < playSeconds) return;
    // Set before the calls below, so later frames return at the top and the level finishes once.
    finished = true;
    engine::Log::Info("Level stand-in finished after " + std::to_string(playSeconds) + " s.");
    if (!tutorialFlag.empty()) TutorialManager::MarkTutorialComplete(tutorialFlag);
    UIFlowController::ShowMainMenu();
}

}  // namespace zorvik
