// The mode menus' story and survival buttons: the selected mode's button is off and the other on,
// and the survival hint follows the map's hint objective.
#include "ui/menus/GameModeMenu.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "levels/GameMode.h"
#include "levels/GameModeController.h"
#include "missions/Objective.h"
#include "missions/ObjectiveTrackerEvent.h"
#include "screens/MapObjectives.h"
#include "support/EngineTest.h"
#include "ui/UiScene.h"
#include "ui/input/UIElement.h"

namespace {

using zorvik::GameMode;
using State = zorvik::UIElement::UIElementState;

class GameModeMenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui_scene::MakeFrameServices();
        ui_scene::MakeRouter(ui_scene::MakeCamera(), nullptr);
    }
    // The test's root is still inactive when this runs, so the button first becomes active
    // together with the menu.
    static zorvik::UIElement* Button(engine::GameObject& parent, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(parent.GetTransform(), false);
        go->AddComponent<engine::BoxCollider>();
        return go->AddComponent<zorvik::UIElement>();
    }
    // The returned Objective is not given the mode itself; it is set on the ObjectiveTrackerEvent
    // beside it on the same object.
    static zorvik::Objective* Goal(GameMode mode) {
        engine::GameObject* go = engine::GameObject::Create("Goal");
        go->AddComponent<zorvik::ObjectiveTrackerEvent>()->requiredGameMode = mode;
        return go->AddComponent<zorvik::Objective>();
    }
};

TEST_F(GameModeMenuTest, TheSelectedModesButtonIsOffAndTheSurvivalHintFollowsTheMap) {
    // The selected mode is static, so it is set before the menu exists and the first button states
    // are known to come from Story.
    zorvik::GameModeController::SelectedMode(GameMode::Story);
    engine::GameObject* root = engine::GameObject::Create("Modes");
    // Stays inactive until the buttons and the hint are assigned, so the menu's first activation
    // finds its references filled in.
    root->SetActive(false);
    auto* menu = root->AddComponent<zorvik::GameModeMenu>();
    menu->storyModeButton = Button(*root, "Story");
    menu->survivalModeButton = Button(*root, "Survival");
    engine::GameObject* hint = engine::GameObject::Create("Hint");
    hint->GetTransform()->SetParent(root->GetTransform(), false);
    menu->survivalObjectiveHint = hint;
    root->SetActive(true);
    // The button states are read after a frame has run, here and after the later mode changes. The
    // hint checks at the end run no frame, because they expect the handler to have acted before
    // Raise returns.
    RunFrame();
    EXPECT_EQ(menu->storyModeButton->State(), State::Disabled);
    EXPECT_NE(menu->survivalModeButton->State(), State::Disabled);
    EXPECT_FALSE(hint->ActiveSelf()) << "no hint objective";

    zorvik::GameModeController::SelectedMode(GameMode::Survival);
    RunFrame();
    EXPECT_NE(menu->storyModeButton->State(), State::Disabled);
    EXPECT_EQ(menu->survivalModeButton->State(), State::Disabled);
    zorvik::GameModeController::SelectedMode(GameMode::None);
    RunFrame();
    EXPECT_NE(menu->storyModeButton->State(), State::Disabled);
    EXPECT_NE(menu->survivalModeButton->State(), State::Disabled) << "without a mode both are on";

    // The selected mode is None by now, so the hint appears because of the objective's own
    // required mode, not because survival is selected. A story objective or null hides it.
    zorvik::MapObjectives::onHintObjectiveChanged.Raise(Goal(GameMode::Survival));
    EXPECT_TRUE(hint->ActiveSelf());
    zorvik::MapObjectives::onHintObjectiveChanged.Raise(Goal(GameMode::Story));
    EXPECT_FALSE(hint->ActiveSelf());
    zorvik::MapObjectives::onHintObjectiveChanged.Raise(nullptr);
    EXPECT_FALSE(hint->ActiveSelf());
}

}  // namespace
