// The screen flow of the booted game around the title: leaving a mission fades its music out over
// half a second, and the title's landing logo tells a player who finished the game so, once.
#include <string>

#include "audiofx/AudioController.h"
#include "audiofx/MusicController.h"
#include "core/save/Constants.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/Scene.h"
#include "core/startup/SceneHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::Constants;

using BootScreenFlowTest = testing_support::EngineTest;

// The fade is read straight after ShowMainMenu, with no frame run in between, so the call itself
// has to start it. Waiting for the menu first could let the half second pass and the state move
// on.
TEST_F(BootScreenFlowTest, LeavingAMissionForTheTitleFadesItsMusicOutOverHalfASecond) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(testing_support::EnterLevel("Ocean01"));
    const zorvik::AudioController* audio = zorvik::AudioController::GetInstance();
    ASSERT_NE(audio, nullptr);
    const zorvik::MusicController* music = audio->musicSource.Get();
    ASSERT_NE(music, nullptr);
    zorvik::UIFlowController::ShowMainMenu();
    EXPECT_EQ(music->GetFadeState(), zorvik::MusicController::FadeState::FadeOut);
    EXPECT_FLOAT_EQ(music->internalFadeOutLength, 0.5f);
    EXPECT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, 600));
}

TEST_F(BootScreenFlowTest, TheTitleTellsAPlayerWhoFinishedTheGameOnce) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    const std::string finished = zorvik::LocalisationManager::GetLocalisedString("ID_GAME_COMPLETE_MESSAGE");
    // Compares the whole text, so another generic popup doesn't count; one without an info text is
    // skipped.
    const auto shown = [&finished] {
        for (const zorvik::GenericPopup* popup : engine::GameObject::FindObjectsOfType<zorvik::GenericPopup>(false))
            if (popup->info && popup->info->GetText() == finished) return true;
        return false;
    };
    // One visit to the title. The loop stops early once the main menu and the message are there in
    // the same frame. A visit without the message runs all 600 frames and two seconds more before
    // the last look says no.
    const auto title = [&shown] {
        zorvik::UIFlowController::ShowMainMenu();
        bool seen = false;
        for (int frame = 0; frame < 600 && !seen; ++frame) {
            RunFrame();
            seen = testing_support::TopMenuName() == Constants::Menus::MainMenu && shown();
        }
        RunSeconds(2.0);
        return seen || shown();
    };
    EXPECT_FALSE(title()) << "the game is not finished yet";

    zorvik::LevelDefinition* last = zorvik::LevelController::GetLevelDefinition("Beach02");
    ASSERT_NE(last, nullptr);
    // Unlocking Beach02 is enough to count as finished here, so no mission has to be won.
    last->Unlock();
    EXPECT_TRUE(title());
    // The flag is already set while the popup is still up: showing the message marks it, not
    // dismissing it.
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(Constants::TutorialFlags::TUTORIAL_GAME_COMPLETE));
    // A popup left open would still be found by shown() and make the next visit true. Beach02
    // stays unlocked, so the final false comes from the message having been told.
    for (zorvik::GenericPopup* popup : engine::GameObject::FindObjectsOfType<zorvik::GenericPopup>(false)) popup->Dismiss();
    RunSeconds(1.0);
    EXPECT_FALSE(title()) << "once per save";
}

}  // namespace
