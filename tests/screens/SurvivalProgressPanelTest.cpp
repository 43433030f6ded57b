/*
 * Checks the survival progress panel through the menu template that holds it. One test calls the
 * panel's own methods and checks layout, clip choice and returned times, while the others start
 * the tally's DisplayLevels task and run frames until a title shows or the task ends. The task
 * tests set the static run state (level list, current index, failure) before they start the task.
 * What the panel shows is read back from its animators and title objects.
 */
#include "screens/SurvivalProgressPanel.h"

#include <string>
#include <vector>

#include "core/runtime/InputManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "levels/SurvivalLevelNode.h"
#include "screens/SurvivalProgressTally.h"
#include "support/EngineTest.h"

namespace {

using zorvik::SurvivalLevelNode;
using zorvik::SurvivalProgressPanel;

class SurvivalProgressPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        menu = engine::Instantiate(engine::Templates::Get("SurvivalProgressTally"));
        menu->SetActive(true);
        tally = menu->GetComponent<zorvik::SurvivalProgressTally>();
        panel = tally->survivalProgressPanel.Get();
    }

    // The clip each displayed node shows now, by its suffix after the template's prefix.
    std::vector<std::string> Clips() const {
        // The result has one entry per displayed node, in display order. The state is compared
        // with the node's seven clips, and the text after "Node" in the matching clip's name is
        // kept, so a name ending in "NodeFilled" gives "Filled". An entry stays "?" when no clip
        // matches.
        std::vector<std::string> names;
        for (const auto& node : panel->DisplayedLevels()) {
            const engine::AnimatorStateInfo state = node->animator->GetCurrentAnimatorStateInfo(0);
            std::string name = "?";
            for (const engine::AnimationClip* clip :
                 {node->defaultUnfilled.Get(), node->defaultFilled.Get(), node->defaultSelected.Get(),
                  node->selectedAnimation.Get(), node->completeAnimation.Get(), node->failedAnimation.Get(),
                  node->connectorFillClip.Get()})
                if (state.IsName(clip->GetName())) name = clip->GetName().substr(clip->GetName().find("Node") + 4);
            names.push_back(name);
        }
        return names;
    }

    engine::GameObject* menu = nullptr;
    zorvik::SurvivalProgressTally* tally = nullptr;
    SurvivalProgressPanel* panel = nullptr;
};

TEST_F(SurvivalProgressPanelTest, AShortRunShowsTwoNodesAndTheBossCentred) {
    panel->DisplayLevels(3, 1);
    ASSERT_EQ(panel->DisplayedLevels().size(), 3u);
    EXPECT_EQ(panel->DisplayedLevels().back().Get(), panel->Boss());
    EXPECT_FLOAT_EQ(panel->Boss()->GetTransform()->GetLocalPosition().x, 5.0f);
    // The centre is moved back by half the boss's x, 5 / 2 = 2.5.
    EXPECT_FLOAT_EQ(panel->centerTransform->GetLocalPosition().x, -2.5f);
    RunFrame();
    // With index 1 of three levels, the level before it is filled, level 1 itself is selected and
    // the one after it is at its default.
    EXPECT_EQ(Clips(), (std::vector<std::string>{"Filled", "Selected", "Default"}));
    EXPECT_FALSE(panel->DisplayedLevels().front()->connector->GetTransform()->GetParent()->GetGameObject()->ActiveSelf())
        << "the first node has no connector";

    EXPECT_FLOAT_EQ(panel->FillConnector(1), 0.2f) << "a quarter of the fill clip";
    EXPECT_FLOAT_EQ(panel->LevelComplete(1), 0.4f) << "half the complete clip";
    EXPECT_FLOAT_EQ(panel->LevelDeath(2), 1.2f) << "the whole failed clip";
    // Valid indices are 0 to 2 here, so 3 is one past the end: the call returns no time and logs a
    // warning.
    EXPECT_FLOAT_EQ(panel->LevelSelect(3), 0.0f);
    EXPECT_TRUE(Logged("level index out of range", engine::LogLevel::Warning));
}

TEST_F(SurvivalProgressPanelTest, AFailedRunFillsTheFinishedLevelsShowsTheDeathAndDoesNotCheer) {
    zorvik::GameModeController::survivalLevels.assign(5, zorvik::Scene::Ocean01);
    zorvik::GameModeController::survivalLevelIndex = 2;
    zorvik::LevelController::LevelFailed();
    tally->StartTask(tally->DisplayLevels());
    bool failedShown = false;
    for (int frame = 0; frame < 600 && !failedShown; ++frame) {
        RunFrame();
        failedShown = panel->failedTitle->ActiveSelf();
    }
    ASSERT_TRUE(failedShown);
    // Index 2 failed, so levels 0 and 1 count as finished and 3 and 4 were not reached.
    EXPECT_EQ(Clips(), (std::vector<std::string>{"Complete", "Complete", "Failed", "Default", "Default"}));
    EXPECT_FALSE(panel->completeTitle->ActiveSelf());
}

TEST_F(SurvivalProgressPanelTest, ATouchInTheLastWaitEndsItHalfASecondEarly) {
    zorvik::GameModeController::survivalLevels.assign(2, zorvik::Scene::Ocean01);
    zorvik::GameModeController::survivalLevelIndex = 1;
    engine::GameObject::Create("Input")->AddComponent<zorvik::InputManager>();
    int untouched = 0;
    // The untouched pass must come first, as its frame count is the baseline for the touched one.
    for (const bool touch : {false, true}) {
        const engine::TaskHandle running = tally->StartTask(tally->DisplayLevels());
        int frames = 0;
        bool titled = false;
        // The cap of 1000 frames, 10 seconds here, makes a task that never ends fail the assertion
        // below instead of hanging the test.
        while (running.IsRunning() && frames < 1000) {
            if (titled && touch) TouchDown(0, {10.0f, 10.0f});  // held on: only the first frame counts
            RunFrame(0.01f);
            titled = titled || panel->completeTitle->ActiveSelf();
            ++frames;
        }
        ASSERT_FALSE(running.IsRunning());
        if (!touch) untouched = frames;
        else EXPECT_NEAR(static_cast<float>(untouched - frames), 50.0f, 6.0f) << "0.5 s at 100 frames a second";
    }
}

}  // namespace
