#pragma once

// Levels won in the booted game as a player wins them: the soak's taps play a level to its end step
// (the hero's own weapon does every kill), and a player goes through the tally that follows,
// pressing Continue, declining the doubler's video and putting away whatever popup comes up.
#include <cstdint>
#include <string>

#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/LoadingController.h"
#include "debug/DebugSoakTest.h"
#include "economy/AdManager.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/ContinueMenu.h"
#include "screens/TallyScreen.h"
#include "support/MenuWaits.h"
#include "ui/input/UIElement.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace won_levels {

// The game plays the same at any frame rate: 30 frames a second keep the runs cheap.
inline constexpr float kFrame = 1.0f / 30.0f;

inline std::string ActiveScene() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : std::string();
}

inline bool MenuSettled(const std::string& name) {
    return testing_support::TopMenuName() == name && !zorvik::UIMenuManager::GetInstance()->Transitioning() &&
           !zorvik::UIPopupMananger::IsShowingPopup();
}

inline zorvik::TallyScreen* Tally() {
    const zorvik::UIMenu* menu = zorvik::UIMenuManager::GetInstance()->GetMenu(zorvik::Constants::Menus::TallyMenu);
    return menu ? menu->GetComponent<zorvik::TallyScreen>() : nullptr;
}

inline bool Offered(const engine::Ref<zorvik::UIElement>& button) {
    return button && button->State() != zorvik::UIElement::UIElementState::Disabled;
}

// One frame of the player through a tally: Continue when it is offered, no to the doubler's video,
// the left button of any generic popup.
inline void PlayerFrame() {
    const zorvik::UIMenu* popup = zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu();
    if (auto* generic = popup ? popup->GetGameObject()->GetComponent<zorvik::GenericPopup>() : nullptr)
        generic->LeftPressed();
    if (MenuSettled(zorvik::Constants::Menus::TallyMenu)) {
        zorvik::TallyScreen* screen = Tally();
        if (Offered(screen->doublerButton) && zorvik::TallyScreen::waitingForDoubler && !zorvik::AdManager::ShowingAd())
            screen->DoublerNoThanksPressed();
        else if (Offered(screen->continueButton))
            screen->ContinuePressed();
    }
    engine::Engine::RunFrame(kFrame);
}

// How a level played under the soak ended.
enum class End { Completed, Failed, TimedOut };

// Plays the loaded level under the soak's taps until it completes, fails, or `seconds` of game time
// pass; `frame` runs before every frame.
template <class EachFrame>
End SoakToTheEnd(const double seconds, const EachFrame& frame) {
    End end = End::TimedOut;
    const uint64_t completed = zorvik::LevelController::onLevelComplete.Add(nullptr, [&end] { end = End::Completed; });
    const uint64_t failed = zorvik::LevelController::onLevelFailed.Add(nullptr, [&end] { end = End::Failed; });
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && end == End::TimedOut; ++i) {
        frame();
        engine::Engine::RunFrame(kFrame);
    }
    zorvik::DebugSoakTest::StopSoak();
    zorvik::LevelController::onLevelComplete.Remove(completed);
    zorvik::LevelController::onLevelFailed.Remove(failed);
    return end;
}

inline End SoakToTheEnd(const double seconds) {
    return SoakToTheEnd(seconds, [] {});
}

// A player who takes the continue screen's revive whenever it comes up, so that a run goes on.
inline void TakeTheRevive() {
    if (testing_support::TopMenuName() != zorvik::Constants::Menus::ContinueMenu ||
        zorvik::UIMenuManager::GetInstance()->Transitioning())
        return;
    if (auto* menu = zorvik::UIMenuManager::GetInstance()->GetCurrentMenu()->GetComponent<zorvik::ContinueMenu>())
        menu->BuyRevivePressed();
}

// The tutorial played through to the main menu, in debug mode (the soak runs only there).
inline bool BootToTheMainMenu() {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    if (!testing_support::BootIntoTheFirstLevel()) return false;
    return testing_support::RunUntilMenu(zorvik::Constants::Menus::MainMenu, testing_support::kTutorialFrames);
}

// Frames until the named level is in play with its HUD up.
inline bool InPlay(const std::string& name) {
    for (int frame = 0; frame < 3000; ++frame) {
        engine::Engine::RunFrame(kFrame);
        if (ActiveScene() == name && testing_support::TopMenuName().starts_with("HUD") &&
            !zorvik::LoadingController::IsLoading())
            return true;
    }
    return false;
}

// A story run of the level, unlocked, to its HUD.
inline bool StartStory(const std::string& name) {
    zorvik::LevelDefinition* level = zorvik::LevelController::GetLevelDefinition(name);
    if (!level) return false;
    level->Unlock();
    zorvik::LevelController::SetSelectedLevel(level);
    zorvik::GameModeController::StartStoryRun("");
    return InPlay(name);
}

// A story run of the level won under the soak's taps, the player taking the revive when the hero
// falls; a failed try is a new run from the armoury.
inline bool WinStory(const std::string& name) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!StartStory(name)) return false;
        const End end = SoakToTheEnd(600.0, TakeTheRevive);
        if (end == End::Completed) return true;
        if (end == End::TimedOut) return false;
        if (!testing_support::RunUntilMenu(zorvik::Constants::Menus::ArmouryMenu, 3600)) return false;
    }
    return false;
}

// The run's score, coins and gems so far.
struct RunStats {
    int score = 0;
    int coins = 0;
    int gems = 0;

    RunStats operator-(const RunStats& o) const { return {score - o.score, coins - o.coins, gems - o.gems}; }
    RunStats operator+(const RunStats& o) const { return {score + o.score, coins + o.coins, gems + o.gems}; }
};

inline RunStats Run() {
    const auto stat = [](const zorvik::StatID id) { return zorvik::StatCounter::GetStatCounter(id)->IntValue(); };
    return {stat(zorvik::StatID::ModeRunScore), stat(zorvik::StatID::ModeRunCoins), stat(zorvik::StatID::ModeRunGems)};
}

inline std::string Describe(const RunStats& s) {
    return std::to_string(s.score) + " points, " + std::to_string(s.coins) + " coins, " + std::to_string(s.gems) + " gems";
}

}  // namespace won_levels
