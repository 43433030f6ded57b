/*
 * Plays the end of a survival run on the progress panel as one coroutine. It hides the row until
 * menu transitions are over, lays it out from the first level, and then starts each clip and waits
 * for the time the panel returns. The outcome and the level reached come from the level and
 * game-mode controllers.
 */
#include "screens/SurvivalProgressTally.h"

#include "core/runtime/InputManager.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "screens/SurvivalProgressPanel.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {

const engine::ClassRegistration<SurvivalProgressTally> registration{"SurvivalProgressTally"};

constexpr float kTitleWait = 0.2f;
constexpr float kLastWait = 1.0f;
constexpr float kTouchShortening = 0.5f;

// A wait of 0, as from a missing node, ends without suspending.
engine::Task Wait(const float seconds) {
    if (seconds > 0.0f) co_await engine::WaitSeconds{seconds};
}

bool MenusTransitioning() {
    const UIMenuManager* menus = UIMenuManager::GetInstance();
    return menus && menus->Transitioning();
}

}  // namespace

engine::Task SurvivalProgressTally::DisplayLevels() {
    SurvivalProgressPanel* panel = survivalProgressPanel.Get();
    if (!panel) co_return;
    panel->HideLevels();
    while (MenusTransitioning()) co_await engine::NextFrame{};

    panel->DisplayLevels(GameModeController::GetSurvivalLevelCount(), 0);
    const int reached = GameModeController::GetSurvivalLevelIndex();
    const bool died = LevelController::FailedMission;
    // With `reached` at 2, levels 0 and 1 complete here and level 2 gets its own ending below.
    for (int level = 0; level < reached; ++level) {
        co_await Wait(panel->FillConnector(level));
        co_await Wait(panel->LevelComplete(level));
    }
    co_await Wait(panel->FillConnector(reached));
    co_await Wait(died ? panel->LevelDeath(reached) : panel->LevelComplete(reached));
    panel->ShowTitle(!died);
    co_await Wait(kTitleWait);
    if (!died)
        if (Hero* hero = Hero::GetHero()) hero->Excitement();

    float left = kLastWait;
    bool shortened = false;
    while (left > 0.0f) {
        co_await engine::NextFrame{};
        left -= engine::Time::DeltaTime();
        // A touch 0.3 s in cuts the remaining 0.7 s to 0.2 s.
        if (!shortened && !InputManager::inputData().empty()) {
            shortened = true;
            left -= kTouchShortening;
        }
    }
}

}  // namespace zorvik
