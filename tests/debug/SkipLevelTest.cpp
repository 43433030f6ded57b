// The debug panel's test operations in the booted game: the skip ends the level played, the unlock
// opens every level and the survival mode, a case can be earned, a test video ends with its reward
// message; outside debug builds the panel's tool removes itself.
#include <string>

#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/SkipLevel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/text/RichText.h"
#include "items/RewardCaseManager.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/GenericPopup.h"

namespace {

using zorvik::SkipLevel;

class SkipLevelTest : public testing_support::EngineTest {
protected:
    // The panel's tool, on an object of its own as the pause menu's debug panel carries it.
    static SkipLevel* Tool() { return engine::GameObject::Create("DebugPanel")->AddComponent<SkipLevel>(); }

    static bool Said(const std::string& text) {
        for (const zorvik::GenericPopup* popup : engine::GameObject::FindObjectsOfType<zorvik::GenericPopup>(false))
            if (popup->info && popup->info->GetText() == text) return true;
        return false;
    }
};

TEST_F(SkipLevelTest, TheSkipEndsTheLevelBeingPlayed) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(testing_support::EnterLevel("Ocean01"));
    bool completed = false;
    zorvik::LevelController::onLevelComplete.Add(nullptr, [&completed] { completed = true; });
    Tool()->Skip();
    for (int frame = 0; frame < 600 && !completed; ++frame) RunFrame();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(zorvik::LevelController::GetLevelDefinition("Ocean01")->IsComplete());
    zorvik::LevelController::onLevelComplete.Clear();
}

TEST_F(SkipLevelTest, UnlockingCasesAndVideosDoWhatTheirButtonsSay) {
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    SkipLevel* tool = Tool();
    tool->UnlockAllLevels();
    for (const zorvik::LevelDefinition* level : zorvik::LevelController::LevelDefinitions())
        EXPECT_TRUE(level->IsUnlocked()) << level->levelNameId();
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked("UNLOCK_SURVIVAL_MODE"));

    EXPECT_FALSE(zorvik::RewardCaseManager::HasLockedCase());
    tool->EarnCase();
    EXPECT_TRUE(zorvik::RewardCaseManager::HasLockedCase() || zorvik::RewardCaseManager::HasOpenableCase());

    // The local advertising fills every placement a moment after start-up.
    tool->TestRewardedVideo();
    for (int frame = 0; frame < 1200 && !Said("Reward Granted!"); ++frame) RunFrame();
    EXPECT_TRUE(Said("Reward Granted!"));
}

TEST_F(SkipLevelTest, OutsideDebugBuildsTheToolRemovesItself) {
    if (zorvik::DebugTarloZorvik::IsDebugBuild()) GTEST_SKIP() << "a development build keeps the tool";
    const engine::Ref<SkipLevel> tool = Tool();
    RunFrame();
    EXPECT_FALSE(tool);
}

}  // namespace
