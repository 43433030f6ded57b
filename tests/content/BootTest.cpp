// Boots the game from the splash scene as the zorvik program does, on one data folder, twice.
#include <string>

#include "audiofx/SharedParticleManager.h"

#include "core/save/Constants.h"
#include "core/save/DiskData.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PlayerPrefsKeys.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/LoadingController.h"
#include "core/time/TimeController.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "screens/LevelMapController.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Constants;

class BootTest : public testing_support::EngineTest {
protected:
    static std::string TopMenu() {
        const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
        const zorvik::UIMenu* menu = manager ? manager->GetCurrentMenu() : nullptr;
        return menu ? menu->GetGameObject()->GetName() : std::string();
    }
    static std::string ActiveScene() {
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->GetName() : std::string();
    }

    // Starts a program run on the test's data folder and runs until the menu is on top and settled.
    // Gives the frames it took, or -1 when the menu never came.
    static int BootUntil(const std::string& menuName, int maxFrames = 1200) {
        engine::SceneManager::LoadScene(0);
        return RunUntilShown(menuName, maxFrames);
    }
    static int RunUntilShown(const std::string& menuName, int maxFrames = 1200) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            RunFrame();
            const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
            if (TopMenu() == menuName && !manager->Transitioning()) return frame;
        }
        return -1;
    }

    // A new program run: every static table back to its start, the same data folder.
    void Restart() {
        engine::Statics::ResetAll();
        engine::Log::Clear();
        engine::Paths::SetPersistentDataPath(DataDir());
    }

    static bool SaveFileIsValid() {
        std::string text;
        if (!engine::Files::ReadAllText(zorvik::LoadSaveManager::GetFullFileName(), text)) return false;
        zorvik::DiskData disk;
        return zorvik::DiskData::Read(text, disk) && disk.IsValid();
    }
};

TEST_F(BootTest, FirstRunPlaysTheTutorialAndALaterRunOpensTheMainMenu) {
    ASSERT_GT(BootUntil(Constants::Menus::HUDSimpleMenu), 0);
    EXPECT_TRUE(Logged("First run"));
    EXPECT_EQ(ActiveScene(), "Beach01");
    ASSERT_NE(zorvik::LevelController::CurrentLevel(), nullptr);
    EXPECT_EQ(zorvik::LevelController::CurrentLevel()->levelNameId(), "Beach01");
    EXPECT_EQ(zorvik::LevelController::LevelDefinitions().size(), 57u) << "the registry exists from start-up";
    EXPECT_EQ(engine::SceneManager::GetSceneByName("SplashScene") != nullptr, true);
    EXPECT_EQ(zorvik::TimeController::pauseCounter, 0);
    EXPECT_EQ(engine::GameObject::Find("SplashCamera"), nullptr) << "the first run takes the splash camera down";

    // Unplayed, the tutorial's enemies leave by themselves and it ends through its end step, which
    // clears the menus to the main menu; the road there writes the save.
    ASSERT_GT(RunUntilShown(Constants::Menus::MainMenu, testing_support::kTutorialFrames), 0);
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked("LEVEL_COMPLETED_Beach01"));
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(Constants::TutorialFlags::TUTORIAL_LEVEL));
    EXPECT_TRUE(SaveFileIsValid());
    EXPECT_FALSE(zorvik::LoadingController::IsLoading());
    // The log tells it: the level's start, its end with what the run came to, the save.
    EXPECT_TRUE(Logged("Level Beach01 started", engine::LogLevel::Info));
    EXPECT_TRUE(Logged("Level Beach01 completed: score 0, 0 coins, 0 of 3 henchmen down", engine::LogLevel::Info));
    EXPECT_TRUE(Logged("Game saved to " + zorvik::LoadSaveManager::GetFullFileName() + " (", engine::LogLevel::Info));

    Restart();
    ASSERT_GT(BootUntil(Constants::Menus::MainMenu), 0);
    EXPECT_FALSE(Logged("First run"));
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(Constants::TutorialFlags::TUTORIAL_LEVEL));
    EXPECT_EQ(ActiveScene(), "SplashScene") << "the returning road opens the menu over the splash scene";
    EXPECT_EQ(engine::GameObject::Find("Splash"), nullptr);
    RunFrames(60);
    EXPECT_EQ(TopMenu(), Constants::Menus::MainMenu);
    EXPECT_TRUE(SaveFileIsValid());
}

TEST_F(BootTest, AFirstRunPlaysAtQualityThreeAndSixtyFramesWithTheFastPhysicsStep) {
    ASSERT_GT(BootUntil(Constants::Menus::HUDSimpleMenu), 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.025f);
    EXPECT_FLOAT_EQ(engine::Time::MaximumDeltaTime(), 0.05f);
    // The new game clears the preferences after the settings were applied; nothing was chosen.
    EXPECT_FALSE(engine::Preferences::HasKey(zorvik::PlayerPrefsKeys::QUALITY_LEVEL));
}

TEST_F(BootTest, ManagersSurviveSceneLoadsAndAreMadeOnce) {
    ASSERT_GT(BootUntil(Constants::Menus::HUDSimpleMenu), 0);
    zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    engine::SceneManager::LoadScene(0);  // a debug restart from the splash scene
    ASSERT_GT(BootUntil(Constants::Menus::HUDSimpleMenu), 0);
    EXPECT_EQ(zorvik::UIMenuManager::GetInstance(), manager);
    EXPECT_FALSE(Logged("Multiple analytics managers"));
    // The shared particle systems wait far from the play area, under the initialisation controller.
    const zorvik::SharedParticleManager* particles = zorvik::SharedParticleManager::GetInstance();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->GetTransform()->GetPosition(), engine::Vector3(-1000.0f, 0.0f, 0.0f));
    EXPECT_NE(particles->GetTransform()->GetParent(), nullptr);
}

}  // namespace

namespace {

class BootMapTest : public BootTest {};

TEST_F(BootMapTest, TheMenuSceneHoldsALevelMapThatOpensOnTheSelectedLevel) {
    ASSERT_GT(BootUntil(Constants::Menus::HUDSimpleMenu), 0);
    ASSERT_GT(RunUntilShown(Constants::Menus::MainMenu, testing_support::kTutorialFrames), 0);
    zorvik::UIFlowController::ShowLevelMap(zorvik::UIMenuManager::TransitionType::Forward, nullptr, false, false);
    ASSERT_GT(RunUntilShown(Constants::Menus::LevelMapMenu), 0);
    const zorvik::LevelMapController* map = zorvik::LevelMapController::instance.Get();
    ASSERT_NE(map, nullptr) << "showing the map's menu shows the map";
    EXPECT_EQ(map->mapLevelSelectors.size(), zorvik::LevelController::LevelDefinitions().size());
    RunFrames(600);
    EXPECT_FALSE(zorvik::LevelMapController::ShowingProgrssionSequence);
    EXPECT_TRUE(zorvik::LevelMapController::IsMapInteractable());
    EXPECT_FALSE(Logged("", engine::LogLevel::Error));
}

}  // namespace
