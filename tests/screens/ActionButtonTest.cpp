/*
 * Drives the on-screen action button against a real hero and a selectable level, with no other UI
 * around it. The fixture builds a UI element router first, then a hero allowed to jump, then the
 * button with its UI element. One test walks a table of level types and hero states and checks
 * whether the element leaves its disabled state; the other follows a press through the button to
 * the hero's jump event.
 */
#include "screens/ActionButton.h"

#include "core/runtime/LayerManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIElementManager.h"

namespace {

using zorvik::ActionButton;
using zorvik::HeroActionState;
using zorvik::LevelType;
using UIElementState = zorvik::UIElement::UIElementState;

class ActionButtonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* routerObject = engine::GameObject::Create("UIRouter");
        routerObject->SetActive(false);
        // The field takes a bit mask while GetDisabledLayer gives a layer index, hence the shift:
        // index 5 would become 32. It is set before the object is activated.
        routerObject->AddComponent<zorvik::UIElementManager>()->disabledUILayer =
            1u << zorvik::LayerManager::GetDisabledLayer();
        routerObject->SetActive(true);
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        heroObject->AddComponent<zorvik::HeroArmourController>();
        hero = heroObject->AddComponent<zorvik::Hero>();
        hero->HeroSpeedState(zorvik::HeroSpeedState::Stopped);
        hero->IsKinematic(true);  // may jump without ground under it
        hero->CanJump(true);
        level = engine::World::CreateAsset<zorvik::LevelDefinition>("Ocean01");

        engine::GameObject* object = engine::GameObject::Create("ActionButton");
        object->SetActive(false);
        element = object->AddComponent<zorvik::UIElement>();
        button = object->AddComponent<ActionButton>();
        button->uiElement = element;
        object->SetActive(true);
    }

    // Whatever state is not Disabled counts as on, so the tests do not depend on which enabled
    // state the element is in.
    bool On() const { return element->State() != UIElementState::Disabled; }

    zorvik::Hero* hero = nullptr;
    zorvik::LevelDefinition* level = nullptr;
    zorvik::UIElement* element = nullptr;
    ActionButton* button = nullptr;
};

TEST_F(ActionButtonTest, TheButtonFollowsTheHerosActionOnlyInPlayableLevelsWhileTheHeroTakesInput) {
    struct Case {
        const char* what;
        bool hasLevel;
        LevelType type;
        bool nonInteractable;
        HeroActionState state;
        bool on;
    } cases[] = {
        {"jump in a mission", true, LevelType::Mission, false, HeroActionState::Jump, true},
        {"nothing offered", true, LevelType::Mission, false, HeroActionState::Disabled, false},
        {"tutorial", true, LevelType::Tutorial, false, HeroActionState::PreviousState, true},
        {"briefing", true, LevelType::Briefing, false, HeroActionState::Jump, false},
        {"final cut scene", true, LevelType::FinalCutScene, false, HeroActionState::Jump, false},
        {"no level", false, LevelType::Mission, false, HeroActionState::Jump, false},
        {"hero takes no input", true, LevelType::Mission, true, HeroActionState::Jump, false},
    };
    for (const Case& c : cases) {
        level->levelType = c.type;
        zorvik::LevelController::SetSelectedLevel(c.hasLevel ? level : nullptr);
        hero->NonInteractable = c.nonInteractable;
        // Switches the button off before each row. The first row ends with it on, and without this
        // step that result could carry over and hide a missed update in the next one.
        hero->HeroActionState(HeroActionState::Disabled);
        zorvik::LevelController::onLevelReset.Raise();
        EXPECT_FALSE(On()) << c.what;
        hero->HeroActionState(c.state);
        EXPECT_EQ(On(), c.on) << c.what;
    }
}

TEST_F(ActionButtonTest, APressAsksTheHeroToJump) {
    int jumps = 0;
    // The listener captures the local counter by reference, so it must not be raised after this
    // test body ends.
    hero->onJump.Add(hero, [&] { ++jumps; });
    button->ActionPressed();
    RunFrame();  // the hero takes off in its after-frame step
    EXPECT_EQ(jumps, 1);
    hero->NonInteractable = true;
    button->ActionPressed();
    RunFrame();
    EXPECT_EQ(jumps, 1) << "blocked";
    // With the hero gone after a frame, a press has nobody to ask and must simply do nothing.
    engine::GameObject::Destroy(hero->GetGameObject());
    RunFrame();
    button->ActionPressed();
    EXPECT_EQ(ActionButton::HeroInstance(), nullptr);
}

}  // namespace
