/*
 * Checks the callout, the short prompt shown over the game, through its static calls, with a real
 * animator, menus and time controller behind it. DisplayText puts the text on the UI layer and
 * plays the on clip; auto-off, Dismiss, level events or a change to an unlisted menu then lead to
 * the off clip, after which the callout is hidden. Visibility and the displayed text are static
 * state, so the tests read them without the instance. The last test runs the level sequence steps
 * that use the callout or only log a heading.
 */
#include "screens/ActionCallout.h"

#include <string>

#include "core/runtime/LayerManager.h"
#include "core/time/TimeController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "screens/ActionButtonSequence.h"
#include "screens/ActionCalloutSequence.h"
#include "screens/ActionHeadingDisplay.h"
#include "support/EngineTest.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::ActionCallout;
using zorvik::ActionCalloutText;

// Lengths of the on and off clips in seconds. The expected times below are sums built from them,
// so a change here shifts the moments at which the tests sample.
constexpr float kOn = 0.25f;
constexpr float kOff = 0.25f;

class ActionCalloutTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The [INSERT] marks are filled from left to right, so the survival text becomes "Mission
        // 3/8" for the third of eight levels.
        zorvik::LocalisationManager::ChangeLanguage(
            "xx", {{"ID_ACTION_CALLOUT_RELOAD", "Reload!"},
                   {"ID_ACTION_CALLOUT_ACTION", "Action!"},
                   {"ID_ACTION_CALLOUT_RESCUE", "Rescue!"},
                   {"ID_SUB", "Hurry"},
                   {"ID_SURVIVAL_MISSION_TEXT", "Mission [INSERT]/[INSERT]"},
                   {"ID_SURVIVAL_MISSION_MODE_NAME", "Survival Challenge"}});
        engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
        manager = engine::GameObject::Create("Menus")->AddComponent<zorvik::UIMenuManager>();
        hud = Menu("HUDMenu");
        pause = Menu("PauseMenu");

        engine::GameObject* object = engine::GameObject::Create("ActionCallout");
        // The object stays inactive until the texts, background, clips, animator and menu list are
        // all assigned, so activation finds a fully wired callout.
        object->SetActive(false);
        callout = object->AddComponent<ActionCallout>();
        callout->richText = Child(*object, "Text")->AddComponent<engine::RichText>();
        callout->subtitleText = Child(*object, "Subtitle")->AddComponent<engine::RichText>();
        background = Child(*object, "Background")->AddComponent<engine::MeshRenderer>();
        callout->backgroundRenderer = background;
        callout->onAnimation = engine::AnimationClip::Create("CalloutOn", kOn);
        callout->offAnimation = engine::AnimationClip::Create("CalloutOff", kOff);
        engine::AnimatorController* controller = engine::AnimatorController::Create("Callout");
        // The state names match the ones Playing asks for, and each state holds the same clip
        // object the callout refers to, so animator and callout agree on the lengths.
        controller->AddState("CalloutOn", callout->onAnimation.Get());
        controller->AddState("CalloutOff", callout->offAnimation.Get());
        animator = object->AddComponent<engine::Animator>();
        animator->SetController(controller);
        callout->animator = animator;
        // Only the HUD is listed. The pause menu is left out on purpose of the list, which makes a
        // change to it a reason to dismiss.
        callout->calloutActiveMenus.emplace_back(hud);
        object->SetActive(true);
        RunFrame();
    }

    static engine::GameObject* Child(engine::GameObject& parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->GetTransform()->SetParent(parent.GetTransform(), false);
        return child;
    }
    static zorvik::UIMenu* Menu(const char* name) { return engine::GameObject::Create(name)->AddComponent<zorvik::UIMenu>(); }

    // Real seconds until the callout is hidden, with game time paused throughout.
    float SecondsUntilHidden(float limit = 10.0f) {
        // Steps in 10 ms frames, so the answer is a multiple of 0.01 and can be about a frame off.
        // The limit ends the loop when the callout never leaves; the caller then gets roughly the
        // limit back and its expectation fails instead of the test hanging.
        float seconds = 0.0f;
        while (ActionCallout::IsVisible() && seconds < limit) {
            RunFrame(0.01f);
            seconds += 0.01f;
        }
        return seconds;
    }
    // Hiding shows in the text object's layer: the disabled layer while hidden, the UI layer while
    // shown.
    bool TextOnLayer(int layer) const { return callout->richText->GetGameObject()->GetLayer() == layer; }
    bool Playing(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

    zorvik::UIMenuManager* manager = nullptr;
    zorvik::UIMenu* hud = nullptr;
    zorvik::UIMenu* pause = nullptr;
    ActionCallout* callout = nullptr;
    engine::MeshRenderer* background = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(ActionCalloutTest, StartsHiddenAndWithAutoOffLeavesAfterTheOnClipReadTimeAndExtraTimeOnRealTime) {
    EXPECT_FALSE(ActionCallout::IsVisible());
    EXPECT_TRUE(TextOnLayer(zorvik::LayerManager::GetDisabledLayer()));
    // Game time stands still from here on, so a callout timed by game time would never leave and
    // the checks below would fail.
    zorvik::TimeController::PauseStatic(true, false);

    ActionCallout::DisplayText(ActionCalloutText::Rescue, "ID_SUB", true, 0.5f);
    EXPECT_TRUE(ActionCallout::IsVisible());
    EXPECT_TRUE(TextOnLayer(zorvik::LayerManager::GetUILayer()));
    EXPECT_EQ(ActionCallout::displayedText, "Rescue!");
    EXPECT_EQ(callout->richText->GetText(), "Rescue!");
    EXPECT_EQ(callout->subtitleText->GetText(), "Hurry");
    EXPECT_TRUE(background->IsEnabled());
    RunFrame(0.01f);
    EXPECT_TRUE(Playing("CalloutOn"));

    // The on clip, one second of reading and the extra half second end at 0.25 + 1.0 + 0.5 = 1.75
    // s. With the 0.01 s frame above, this stops at about 1.71 s, just before the off clip is due.
    RunSeconds(kOn + 1.0f + 0.5f - 0.05f, 0.01f);
    EXPECT_TRUE(Playing("CalloutOn")) << "still reading";
    // Moves on to about 1.81 s, some 0.06 s into the off clip, which leaves about 0.2 s of its
    // 0.25 s until the callout is hidden.
    RunSeconds(0.1f, 0.01f);
    EXPECT_TRUE(Playing("CalloutOff"));
    EXPECT_NEAR(SecondsUntilHidden(), kOff - 0.05f, 0.03f);
    EXPECT_EQ(ActionCallout::displayedText, "");
}

TEST_F(ActionCalloutTest, TheShownPromptIsNotRestartedButShowsAgainOnceItHasLeft) {
    ActionCallout::DisplayText(ActionCalloutText::Reload, false, 0.0f);
    EXPECT_FALSE(background->IsEnabled()) << "the reload prompt has no background";
    // Keeps the handle of the running display task. An equal id after the second call proves that
    // the prompt was not started again, which the text alone could not show.
    const engine::TaskHandle first = callout->displayText;
    RunSeconds(5.0);
    ActionCallout::DisplayText(ActionCalloutText::Reload, false, 0.0f);
    EXPECT_EQ(callout->displayText.id, first.id);
    EXPECT_TRUE(ActionCallout::IsVisible()) << "without auto-off it stays";

    ActionCallout::Dismiss(ActionCalloutText::Action);
    RunSeconds(1.0);
    EXPECT_TRUE(ActionCallout::IsVisible()) << "another prompt's dismissal";
    ActionCallout::Dismiss(ActionCalloutText::Reload);
    // The dismissed prompt still plays its off clip, so it is gone within that clip's 0.25 s plus
    // a small margin.
    EXPECT_LT(SecondsUntilHidden(), kOff + 0.05f);
    ActionCallout::DisplayText(ActionCalloutText::Reload, false, 0.0f);
    EXPECT_NE(callout->displayText.id, first.id);
    EXPECT_TRUE(ActionCallout::IsVisible());
}

TEST_F(ActionCalloutTest, HideHidesAtOnceAndTheSameTextThenShowsAgain) {
    ActionCallout::DisplayText(ActionCalloutText::Action, 0.0f);
    RunFrame(0.05f);
    // No frame runs between this call and the check, so Hide must take effect inside the call,
    // without the off clip.
    ActionCallout::DisplayText(ActionCalloutText::Hide, 0.0f);
    EXPECT_FALSE(ActionCallout::IsVisible());
    EXPECT_EQ(ActionCallout::displayedText, "Action!") << "left as it was";
    // The displayed text still reads "Action!" although nothing is visible. A check for a repeated
    // prompt that compared only the text would wrongly skip this call.
    ActionCallout::DisplayText(ActionCalloutText::Action, 0.0f);
    EXPECT_TRUE(ActionCallout::IsVisible());
    ActionCallout::DisplayText(ActionCalloutText::None, 0.0f);
    EXPECT_TRUE(ActionCallout::IsVisible()) << "None shows nothing and changes nothing";
}

TEST_F(ActionCalloutTest, TheSurvivalTitleCountsTheRunsLevelsAndIgnoresOtherDismissals) {
    zorvik::GameModeController::SelectedMode(zorvik::GameMode::Survival);
    // The index counts from zero while the title counts from one, so 2 of 8 levels reads as 3/8.
    zorvik::GameModeController::survivalLevelIndex = 2;
    zorvik::GameModeController::survivalLevels.assign(8, zorvik::Scene::Ocean01);
    zorvik::LevelController::onLevelStart2.Raise();
    EXPECT_EQ(ActionCallout::displayedText, "Mission 3/8");
    EXPECT_EQ(callout->subtitleText->GetText(), "Survival Challenge");
    // The title is not the reload prompt, so this must not cut it short. It stays for the whole
    // 0.25 + 1.0 + 2.0 + 0.25 = 3.5 s.
    ActionCallout::Dismiss(ActionCalloutText::Reload);
    // On clip, read time and the title's two extra seconds.
    EXPECT_NEAR(SecondsUntilHidden(), kOn + 1.0f + 2.0f + kOff, 0.03f);
}

TEST_F(ActionCalloutTest, LevelEventsAndMenusOutsideTheCalloutMenusDismissTheText) {
    struct Case {
        const char* what;
        // Gets the menu manager, the HUD and the pause menu. The menu event takes the new menu
        // first and the one being left second, so the order of its arguments decides the direction
        // of the change.
        void (*raise)(zorvik::UIMenuManager&, zorvik::UIMenu*, zorvik::UIMenu*);
        bool dismisses;
    } cases[] = {
        {"complete", [](auto&, auto*, auto*) { zorvik::LevelController::onLevelComplete.Raise(); }, true},
        {"reset", [](auto&, auto*, auto*) { zorvik::LevelController::onLevelReset.Raise(); }, true},
        {"abort", [](auto&, auto*, auto*) { zorvik::LevelController::onLevelAbort.Raise(); }, true},
        {"to the pause menu", [](auto& m, auto* hudMenu, auto* pauseMenu) { m.onUIMenuChanged.Raise(pauseMenu, hudMenu); },
         true},
        {"back to the HUD", [](auto& m, auto* hudMenu, auto* pauseMenu) { m.onUIMenuChanged.Raise(hudMenu, pauseMenu); },
         false},
    };
    for (const Case& c : cases) {
        // Shown without auto-off, so only the row's event can take the text away.
        ActionCallout::DisplayText(ActionCalloutText::Reload, false, 0.0f);
        RunFrame();
        c.raise(*manager, hud, pause);
        // Waits 0.35 s, longer than the 0.25 s off clip, so a dismissed callout is hidden by the
        // time it is checked.
        RunSeconds(kOff + 0.1f, 0.01f);
        EXPECT_EQ(ActionCallout::IsVisible(), !c.dismisses) << c.what;
        // Clears the callout at once, so a row that keeps its text cannot pass it on to a
        // following row.
        ActionCallout::DisplayText(ActionCalloutText::Hide, 0.0f);
    }
}

TEST_F(ActionCalloutTest, WithoutAnInstanceNothingHappens) {
    // From here the static calls and the level start event have no callout to act on; they must
    // leave the text empty and the state hidden.
    engine::GameObject::Destroy(callout->GetGameObject());
    RunFrame();
    ActionCallout::DisplayText("Anything", "", true, true, 0.0f);
    ActionCallout::DisplayText(ActionCalloutText::Action, 0.0f);
    zorvik::LevelController::onLevelStart2.Raise();
    EXPECT_EQ(ActionCallout::displayedText, "");
    EXPECT_FALSE(ActionCallout::IsVisible());
}

TEST_F(ActionCalloutTest, TheCalloutStepsShowTheirPromptOrLogTheirHeadingAndEnd) {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->AddComponent<zorvik::HeroArmourController>();
    hero->AddComponent<zorvik::Hero>();
    engine::GameObject* level = engine::GameObject::Create("Level");
    // The sequence is built while inactive and the steps are added in the order they should run:
    // prompt, heading, then the action button step.
    level->SetActive(false);
    auto* root = level->AddComponent<zorvik::LevelSequence>();
    auto* prompt = Child(*level, "Prompt")->AddComponent<zorvik::ActionCalloutSequence>();
    prompt->calloutTextId = ActionCalloutText::Rescue;
    auto* heading = Child(*level, "Heading")->AddComponent<zorvik::ActionHeadingDisplay>();
    heading->heading = zorvik::ActionHeadingDisplay::Headings::ID_RUN_N_GUN;
    auto* retired = Child(*level, "Retired")->AddComponent<zorvik::ActionButtonSequence>();
    level->SetActive(true);
    root->StartSequence();
    EXPECT_EQ(ActionCallout::displayedText, "Rescue!");
    // Stops at 0.75 s, inside the prompt's 0.8 s wait, so the heading must not have begun. The
    // next 0.1 s crosses that wait, and the last half second lets the remaining steps end.
    RunSeconds(0.75, 0.05f);
    EXPECT_FALSE(heading->Running()) << "the prompt's parent waits 0.8 s";
    RunSeconds(0.1, 0.05f);
    EXPECT_TRUE(prompt->Ended());
    RunSeconds(0.5, 0.05f);
    EXPECT_TRUE(heading->Ended());
    // The heading step puts its id in the log, so the log is where its effect is checked.
    EXPECT_TRUE(Logged("ID_RUN_N_GUN", engine::LogLevel::Info));
    EXPECT_TRUE(retired->Ended());
}

}  // namespace
