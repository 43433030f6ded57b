#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/startup/SceneHelper.h"
#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/SkipBriefing.h"
#include "missions/SkipTutorial.h"
#include "support/EngineTest.h"

namespace {

using zorvik::LevelController;
using zorvik::LevelDefinition;

class SkipTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LevelController::Initialise();
    }
    static LevelDefinition* Level(zorvik::Scene scene) { return LevelController::GetLevelDefinition(zorvik::SceneHelper::Name(scene)); }
};

TEST_F(SkipTest, OnlyADebugBuildKeepsTheTutorialSkipButton) {
    for (const bool debug : {false, true}) {
        engine::Application::SetDevelopmentBuild(debug);
        const engine::Ref<engine::GameObject> button = engine::GameObject::Create("SkipTutorial");
        button->AddComponent<zorvik::SkipTutorial>();
        RunFrame();
        EXPECT_EQ(static_cast<bool>(button), debug) << debug;
    }
}

TEST_F(SkipTest, SkippingTheTutorialCompletesItAndTheFirstBriefingAndLeavesTheOtherTutorialsToRun) {
    ASSERT_NE(Level(zorvik::Scene::Ocean01), nullptr);
    LevelController::SetSelectedLevel(Level(zorvik::Scene::Beach01));
    zorvik::SkipTutorial::SkipStatic(false);
    EXPECT_EQ(LevelController::CurrentLevel(), Level(zorvik::Scene::Beach01)) << "the selection is left alone";
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked("TUTORIAL_LEVEL"));
    EXPECT_FALSE(zorvik::UnlockablesManager::IsUnlocked("TUTORIAL_DANGER_SHOT"));
    EXPECT_FALSE(zorvik::UnlockablesManager::IsUnlocked("TUTORIAL_REVIVE"));
    EXPECT_TRUE(Level(zorvik::Scene::Beach01)->IsComplete());
    EXPECT_TRUE(Level(zorvik::Scene::OceanBriefing01)->IsComplete());
    EXPECT_TRUE(Level(zorvik::Scene::Ocean01)->IsUnlocked());
    EXPECT_FALSE(Level(zorvik::Scene::Ocean01)->IsComplete());
    zorvik::SkipTutorial::SkipStatic(true);
    EXPECT_EQ(LevelController::CurrentLevel(), Level(zorvik::Scene::Ocean01));
}

TEST_F(SkipTest, TheBriefingSkipShowsOnlyInABriefingAlreadySeen) {
    auto* button = engine::GameObject::Create("SkipBriefing")->AddComponent<zorvik::SkipBriefing>();
    LevelDefinition* briefing = Level(zorvik::Scene::OceanBriefing01);
    ASSERT_NE(briefing, nullptr);
    struct Case {
        LevelDefinition* level;
        bool complete;
        bool shown;
    } cases[] = {{briefing, false, false}, {briefing, true, true}, {Level(zorvik::Scene::Ocean01), true, false}};
    for (const Case& c : cases) {
        if (c.complete) c.level->MarkAsComplete();
        LevelController::SetSelectedLevel(c.level);
        LevelController::onLevelStart.Raise();
        EXPECT_EQ(button->GetGameObject()->ActiveSelf(), c.shown) << c.level->GetName() << " " << c.complete;
    }
}

}  // namespace
