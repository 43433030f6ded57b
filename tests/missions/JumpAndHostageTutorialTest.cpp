// The small tutorial scripts inside level sequences: the jump lesson that freezes the game after a
// fall, the bubble a jump closes, and the hostage lesson with its replay after a kill.
#include <string>

#include <gtest/gtest.h>

#include "core/runtime/InputManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/time/TimeController.h"
#include "engine/scene/Templates.h"
#include "levels/SequencedHostage.h"
#include "levels/SequencedSpeechBubble.h"
#include "levels/StepRig.h"
#include "missions/HostageKilledDismissBubble.h"
#include "missions/HostageTutorial.h"
#include "missions/JumpDismissBubble.h"
#include "missions/JumpTutorial.h"
#include "missions/TutorialManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

using zorvik::LevelSequence;
using zorvik::SequencedHostage;
using zorvik::SpeechBubble;
using zorvik::TimeController;
using zorvik::TutorialManager;
using zorvik::UnlockablesManager;
using Progress = SequencedHostage::ProgressionEvent;

// Creates the pool, input and time components that the tutorial scripts run with, plus one bare
// bubble template from which they make their bubbles. The level, its steps and the hero come from
// StepTest.
class ScriptedTutorialTest : public levels_test::StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject::Create("Input")->AddComponent<zorvik::InputManager>();
        engine::GameObject::Create("Time")->AddComponent<TimeController>();
        bubbleTemplate = engine::Templates::Build("Bubble", [](engine::GameObject& root) {
                             root.AddComponent<SpeechBubble>();
                         })->GetComponent<SpeechBubble>();
    }

    SpeechBubble* bubbleTemplate = nullptr;
};

class JumpTutorialTest : public ScriptedTutorialTest {
protected:
    // Builds two steps: own carries the tutorial, and done is the step whose start completes the
    // lesson. The tutorial gets its fields before Wake, and own is started last, so a test begins
    // with the lesson already running.
    void Build() {
        own = Node("JumpLesson");
        done = Node("JumpDone");
        own->endSelf = true;
        done->endSelf = true;
        tutorial = own->GetGameObject()->AddComponent<zorvik::JumpTutorial>();
        tutorial->tutorialCompletedSequence = done;
        tutorial->bubbleTemplate = bubbleTemplate;
        Wake();
        Start(*own);
    }
    // A fatal assertion needs a function returning void and leaves only this helper, but it keeps
    // a null bubble from being used.
    static void Dismiss(SpeechBubble* bubble) {
        ASSERT_NE(bubble, nullptr);
        bubble->ForceDismiss(false);
    }

    LevelSequence* own = nullptr;
    LevelSequence* done = nullptr;
    zorvik::JumpTutorial* tutorial = nullptr;
};

TEST_F(JumpTutorialTest, AFallShowsTheHazardBubbleAndFreezesOnlyOnceTheHeroLeftTheTrigger) {
    Build();
    // The hero respawns while still inside the death trigger, so the bubble and the freeze can be
    // checked apart: the bubble comes at once, the freeze waits until the trigger is left.
    hero->DeathTrigger = true;
    hero->onRespawn.Raise();
    SpeechBubble* hazard = tutorial->bubble.Get();
    ASSERT_NE(hazard, nullptr) << "the hazard bubble shows at once";
    EXPECT_TRUE(TutorialManager::TutorialSectionActive());
    RunFrames(10);
    EXPECT_FALSE(tutorial->paused) << "no freeze while the hero is still inside the death trigger";
    hero->DeathTrigger = false;
    RunFrames(4);
    EXPECT_TRUE(tutorial->paused);
    // The paused flag is up first; the time scale is read a little later, once it has had time to
    // reach zero.
    RunSeconds(0.3);
    EXPECT_EQ(TimeController::TimeScale(), 0.0f);

    Dismiss(hazard);
    RunFrames(2);
    // The second bubble replaces the first in the same field, so the pointers are compared to
    // prove it is a new one. The game must stay frozen across the change.
    SpeechBubble* jump = tutorial->bubble.Get();
    ASSERT_NE(jump, hazard) << "the second bubble follows the first";
    EXPECT_EQ(TimeController::TimeScale(), 0.0f) << "still frozen under the second bubble";
    Dismiss(jump);
    RunFrames(2);
    EXPECT_FALSE(tutorial->paused);
    RunSeconds(1.0);
    EXPECT_EQ(TimeController::TimeScale(), 1.0f);

    // Starting the completion step sets the flag, ends the tutorial section and stops the lesson
    // from reacting to further respawns.
    Start(*done);
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("TUTORIAL_JUMP"));
    EXPECT_FALSE(TutorialManager::TutorialSectionActive());
    hero->onRespawn.Raise();
    EXPECT_TRUE(tutorial->bubble.Free()) << "completed, a respawn teaches nothing";
}

TEST_F(JumpTutorialTest, WithItsFlagSetARespawnShowsNoBubbleAndTheCompletionClearsTheSection) {
    // The flag is set before Build, so the tutorial already finds its lesson completed when it
    // wakes.
    UnlockablesManager::Unlock("TUTORIAL_JUMP");
    Build();
    hero->onRespawn.Raise();
    RunFrames(5);
    EXPECT_EQ(tutorial->bubble.Get(), nullptr);
    // The section is switched on by hand because no bubble did it here. The completion step must
    // clear it even when the lesson was never shown.
    TutorialManager::TutorialSectionActive(true);
    Start(*done);
    EXPECT_FALSE(TutorialManager::TutorialSectionActive());
}

TEST_F(JumpTutorialTest, DestroyedOrDeactivatedWhileFrozenItGivesTheTimeBack) {
    // Both ways of losing the tutorial object while it holds the freeze must release it, or the
    // game would stay at time scale 0 with no bubble left to end it.
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "deactivated");
        Build();
        hero->onRespawn.Raise();
        RunSeconds(0.5);
        ASSERT_TRUE(tutorial->paused);
        if (destroyed)
            engine::GameObject::Destroy(own->GetGameObject());
        else
            own->GetGameObject()->SetActive(false);
        RunSeconds(1.0);
        EXPECT_EQ(TimeController::TimeScale(), 1.0f);
    }
}

TEST_F(ScriptedTutorialTest, AJumpClosesTheBubbleOfARunningStepOnly) {
    auto* step = Node<zorvik::SequencedSpeechBubble>("JumpHint");
    step->speechBubbleTemplate = bubbleTemplate;
    step->endSequenceType = zorvik::EndSequenceType::Manual;
    step->GetGameObject()->AddComponent<zorvik::JumpDismissBubble>();
    Wake();
    Start(*step);
    ASSERT_NE(step->bubble.Get(), nullptr);
    hero->onJump.Raise();
    RunFrames(2);
    EXPECT_TRUE(step->Ended()) << "the jump dismissed the bubble and so ended the step";

    // The second run is ended by force and not by a jump. The listener has to go on this path too,
    // so the count of jump listeners must be back at 0.
    Start(*step);
    step->ForceEndSequence();
    RunFrames(2);
    EXPECT_EQ(hero->onJump.Count(), 0u) << "after the step's end a jump reaches nothing";
}

class HostageTutorialTest : public ScriptedTutorialTest {
protected:
    // Builds a scene with hostage, captors and warning as its children, and a tutorial on an
    // object of its own that is activated once its fields are set. Without captors the step still
    // exists, but the tutorial is not told about it.
    void Build(bool withCaptors = true) {
        scene = Node("HostageScene");
        hostage = Node<SequencedHostage>("Hostage", scene);
        captors = Node("Captors", scene);
        warning = Node<zorvik::SequencedSpeechBubble>("DontShoot", scene);
        warning->speechBubbleTemplate = bubbleTemplate;
        warning->endSequenceType = zorvik::EndSequenceType::Manual;
        warning->GetGameObject()->AddComponent<zorvik::HostageKilledDismissBubble>()->hostage = hostage;
        engine::GameObject* holderOfTutorial = engine::GameObject::Create("HostageTutorial");
        holderOfTutorial->SetActive(false);
        tutorial = holderOfTutorial->AddComponent<zorvik::HostageTutorial>();
        tutorial->hostageSequence = hostage;
        if (withCaptors) tutorial->captorsSequence = captors;
        tutorial->bubbleTemplate = bubbleTemplate;
        tutorial->GetGameObject()->SetActive(true);
        Wake();
    }
    // Sends the event directly instead of playing the hostage, then runs one frame so that
    // reactions which wait for the next update have happened before the checks.
    void Raise(Progress event) const {
        hostage->onProgress.Raise(event);
        RunFrame();
    }

    LevelSequence* scene = nullptr;
    SequencedHostage* hostage = nullptr;
    LevelSequence* captors = nullptr;
    zorvik::SequencedSpeechBubble* warning = nullptr;
    zorvik::HostageTutorial* tutorial = nullptr;
};

TEST_F(HostageTutorialTest, AKillPausesOnTheWarningReplaysTheSceneAndTheHintComesAgain) {
    Build();
    captors->onSequenceStart.Raise(captors);
    // The hint is due after 0.5 seconds: at 0.4 it must be missing, and at 0.4 + 0.2 = 0.6 it must
    // be there.
    RunSeconds(0.4);
    EXPECT_EQ(tutorial->bubble.Get(), nullptr) << "the hint waits half a second";
    RunSeconds(0.2);
    ASSERT_NE(tutorial->bubble.Get(), nullptr);
    EXPECT_FALSE(tutorial->bubble.Get()->Dismissable());

    // The warning has to be running before the kill, otherwise there would be no bubble for the
    // kill to close.
    warning->StartSequence();
    RunFrame();
    Raise(Progress::OnKilled);
    EXPECT_TRUE(scene->repeat) << "the scene plays again";
    EXPECT_TRUE(tutorial->hostageDead);
    EXPECT_TRUE(warning->Ended()) << "the kill closed the don't-shoot bubble";
    SpeechBubble* dead = tutorial->bubble.Get();
    ASSERT_NE(dead, nullptr);
    EXPECT_TRUE(dead->pauseGame);
    EXPECT_GT(TimeController::pauseCounter, 0);

    // The captors start again while the hostage is dead. One second is twice the hint's delay, so
    // a hint that was wrongly scheduled would have replaced the bubble by now.
    captors->onSequenceStart.Raise(captors);
    RunSeconds(1.0);
    EXPECT_EQ(tutorial->bubble.Get(), dead) << "no hint while the hostage is dead";
    dead->ForceDismiss(false);
    // The pause is counted, so closing the bubble must give back exactly what it took for the
    // counter to return to 0.
    EXPECT_EQ(TimeController::pauseCounter, 0);

    // The new hostage clears the repeat mark, so the scene does not go on replaying, and from here
    // the hint may be scheduled again.
    Raise(Progress::OnSpawned);
    EXPECT_FALSE(scene->repeat);
    captors->onSequenceStart.Raise(captors);
    RunSeconds(0.6);
    EXPECT_NE(tutorial->bubble.Get(), nullptr) << "the replay's captors bring the hint again";
}

TEST_F(HostageTutorialTest, TheFlagIsSetWhenThePickupGoesNotAtTheRescue) {
    Build();
    // The rescue only brings up the pickup hint. The lesson counts as learned once the pickup is
    // collected or has expired, and that same event closes the hint.
    Raise(Progress::OnRescue);
    ASSERT_NE(tutorial->bubble.Get(), nullptr) << "the pickup hint";
    EXPECT_FALSE(UnlockablesManager::IsUnlocked("TUTORIAL_HOSTAGE_RESCUE"));
    Raise(Progress::OnPickupExpiredOrCollected);
    EXPECT_TRUE(UnlockablesManager::IsUnlocked("TUTORIAL_HOSTAGE_RESCUE"));
    EXPECT_EQ(tutorial->bubble.Get(), nullptr);
}

TEST_F(HostageTutorialTest, WithoutACaptorsStepNoHintIsEverScheduled) {
    Build(false);
    // The captors step does start, but the tutorial holds no reference to it, so even after twice
    // the usual delay nothing may appear.
    captors->onSequenceStart.Raise(captors);
    RunSeconds(1.0);
    EXPECT_EQ(tutorial->bubble.Get(), nullptr);
}

}  // namespace
