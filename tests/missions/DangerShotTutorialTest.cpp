// The danger-shot lesson: an invincible shooter, one shot per attempt under a pausing bubble in slow
// motion, attempts repeated until a shot is avoided, then the kill and the closing bubble; the
// hero's hits and deflections on the way, and the clean-up at the tutorial step's end.
#include "missions/DangerShotTutorial2.h"

#include <string>

#include <gtest/gtest.h>

#include "combat/Health.h"
#include "combat/Projectile.h"
#include "core/runtime/InputManager.h"
#include "core/save/UnlockablesManager.h"
#include "core/time/TimeController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBulletLauncher.h"
#include "enemies/EnemyRig.h"
#include "engine/scene/Templates.h"
#include "hero/Hero.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEnemy.h"
#include "missions/TutorialManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

using zorvik::DangerShotTutorial2;
using zorvik::Enemy;
using zorvik::LevelSequence;
using zorvik::SequencedEnemy;
using zorvik::TimeController;

class DangerShotTutorialTest : public enemy_rig::EnemyTest {
protected:
    // The level is built under an inactive holder, so the script and the steps have their
    // references before anything wakes. The enemy step stands beside the tutorial step, not under
    // it: the tests start only the tutorial step, and the script brings the enemy in.
    void SetUp() override {
        EnemyTest::SetUp();
        engine::GameObject::Create("Input")->AddComponent<zorvik::InputManager>();
        engine::GameObject::Create("Time")->AddComponent<TimeController>();
        bubbleTemplate = engine::Templates::Build("Bubble", [](engine::GameObject& root) {
                             root.AddComponent<zorvik::SpeechBubble>();
                         })->GetComponent<zorvik::SpeechBubble>();
        holder = engine::GameObject::Create("Level");
        holder->SetActive(false);
        own = Node<LevelSequence>("DangerTutorial");
        enemyStep = Node<LevelSequence>("DangerEnemy");
        enemyStep->subSequenceExecution = zorvik::SubSequenceExecution::Simultaneous;
        shooter = Node<SequencedEnemy>("Shooter", enemyStep);
        shooter->startDelay = zorvik::MinMaxValue(0.0f, 0.0f);
        shooter->enemyParameters.enemyTemplate = Template("Shooter", [](Enemy& e) {
            auto* launcher = e.GetGameObject()->AddComponent<zorvik::EnemyBulletLauncher>();
            launcher->enemy = &e;
            // Authored as two to three shots, so a test can see the lesson cut the burst down to
            // one.
            launcher->burst = {2.0f, 3.0f};
        });
        tutorial = Node<DangerShotTutorial2>("Script");
        tutorial->bubbleTemplate = bubbleTemplate;
        tutorial->tutorialSequence = own;
        tutorial->enemySequence = enemyStep;
        tutorial->sequencedEnemy = shooter;
        // A child that waits keeps the tutorial step running until the script ends it.
        Node<LevelSequence>("Holds", own)->onSequenceStart.Add(nullptr, [](LevelSequence*) {});
        holder->SetActive(true);
        RunFrame();
    }

    template <class T>
    T* Node(const std::string& name, LevelSequence* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Parented before the component is added, so the component joins an inactive hierarchy and
        // waits for the holder like the rest.
        go->GetTransform()->SetParent(parent ? parent->GetTransform() : holder->GetTransform(), false);
        return go->AddComponent<T>();
    }
    std::string Key() const { return tutorial->bubble.Key(); }
    // The frame after the dismissal lets the script act on it. A failed ASSERT leaves only this
    // helper, and the calling test carries on.
    void Dismiss() const {
        zorvik::SpeechBubble* shown = tutorial->bubble.Get();
        ASSERT_NE(shown, nullptr);
        shown->ForceDismiss(false);
        RunFrame();
    }
    // Starts the tutorial and dismisses its first bubble; the shooter spawns invincible.
    Enemy* Begin() {
        // The shooter comes only after the first bubble is gone, and three frames are allowed for
        // its spawn. The result can be null, and a function that returns a value cannot use
        // ASSERT, so the caller has to check it.
        own->StartSequence();
        RunFrame();
        EXPECT_EQ(Key(), "ID_TUTORIAL_DANGER_01");
        Dismiss();
        RunFrames(3);
        return shooter->EnemyInstance();
    }
    // Runs until the stop-shooting bubble is up, then dismisses it.
    void ThroughTheStopShootingBubble() {
        // The frame limit turns a bubble that does not come into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 300 && Key() != "ID_TUTORIAL_DANGER_03"; ++frame) RunFrame();
        ASSERT_EQ(Key(), "ID_TUTORIAL_DANGER_03");
        Dismiss();
    }
    // A null enemy counts as not invincible, so an EXPECT_FALSE on this alone does not prove that
    // an enemy exists.
    static bool Invincible(const Enemy* enemy) { return enemy && enemy->health->Invincible; }

    zorvik::SpeechBubble* bubbleTemplate = nullptr;
    engine::GameObject* holder = nullptr;
    LevelSequence* own = nullptr;
    LevelSequence* enemyStep = nullptr;
    SequencedEnemy* shooter = nullptr;
    DangerShotTutorial2* tutorial = nullptr;
};

TEST_F(DangerShotTutorialTest, AnAvoidedShotMakesTheShooterKillableAndItsDeathEndsTheLesson) {
    Enemy* enemy = Begin();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(Invincible(enemy));
    const zorvik::EnemyBulletLauncher* launcher = tutorial->dangerLauncher.Get();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->burst.Max(), 1.0f) << "one shot at a time";
    EXPECT_EQ(launcher->dangerShotChance, 1.0f);

    for (int frame = 0; frame < 300 && Key().empty(); ++frame) RunFrame();
    ASSERT_EQ(Key(), "ID_TUTORIAL_DANGER_03");
    EXPECT_TRUE(tutorial->bubble.Get()->pauseGame);
    EXPECT_TRUE(TimeController::Paused()) << "the stop-shooting bubble pauses the game";
    Dismiss();
    EXPECT_FALSE(TimeController::Paused());
    RunSeconds(0.5);
    // Half a second and a tolerance leave room for the time scale to move gradually to its new
    // value.
    EXPECT_NEAR(TimeController::TimeScale(), 0.5f, 0.01f) << "the outcome plays in slow motion";

    enemy->health->Damage(100.0f);
    EXPECT_TRUE(enemy->IsAlive()) << "not killable before a shot was avoided";
    // The flag tells whether the nearby shot is going to hit. With true the attempt stays open;
    // the later false is what counts as the avoid and lifts the invincibility.
    hero->onDangerBulletInProximity.Raise(nullptr, true);
    RunSeconds(0.5);
    EXPECT_TRUE(Invincible(enemy)) << "a shot on its way to impact is no avoid";
    hero->onDangerBulletInProximity.Raise(nullptr, false);
    RunFrames(3);
    EXPECT_FALSE(Invincible(enemy));
    RunSeconds(1.0);
    EXPECT_NEAR(TimeController::TimeScale(), 1.0f, 0.01f);

    enemy->health->Damage(100.0f);
    RunFrames(3);
    EXPECT_EQ(Key(), "ID_TUTORIAL_DANGER_04");
    // The flag waits for the closing bubble to be dismissed, so a player who leaves before that
    // gets the lesson again.
    EXPECT_FALSE(zorvik::UnlockablesManager::IsUnlocked(DangerShotTutorial2::kFlag));
    Dismiss();
    RunFrames(2);
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked(DangerShotTutorial2::kFlag));
    RunFrames(2);
    // The waiting child would hold this step open, so its end shows that the script ended it.
    EXPECT_TRUE(own->Ended());
    EXPECT_TRUE(enemyStep->Ended());
    EXPECT_EQ(hero->onDeath.Count(), 0u) << "the end let go of the hero";
}

TEST_F(DangerShotTutorialTest, AnOpenShotCountsAsAvoidedAfterFourGameSecondsAboutEightRealOnesInSlowMotion) {
    Enemy* enemy = Begin();
    ThroughTheStopShootingBubble();
    // At half speed 7 real seconds are 3.5 game seconds, short of the four; with 1.5 more it is
    // 4.25 and the shot counts as avoided.
    RunSeconds(7.0);
    EXPECT_TRUE(Invincible(enemy));
    RunSeconds(1.5);
    EXPECT_FALSE(Invincible(enemy));
}

TEST_F(DangerShotTutorialTest, TheFirstDeflectionRepeatsTheAttemptAndTheSecondShowsItsBubble) {
    Enemy* enemy = Begin();
    engine::GameObject* shotObject = engine::GameObject::Create("Shot");
    zorvik::Projectile* shot = shotObject->AddComponent<zorvik::Projectile>();
    ThroughTheStopShootingBubble();
    // The handler is called directly with a projectile the test owns, so the test can raise that
    // projectile's interception at a chosen moment. The same object serves both attempts.
    tutorial->OnLaunchedDangerShot(tutorial->dangerLauncher.Get(), shot);
    shot->onIntercepted.Raise(*shot);
    EXPECT_FALSE(tutorial->waitForDangerBulletOutcome) << "the attempt ends without an avoid";
    EXPECT_TRUE(Key().empty());

    ThroughTheStopShootingBubble();
    EXPECT_TRUE(Invincible(enemy)) << "the deflection was no avoid";
    tutorial->OnLaunchedDangerShot(tutorial->dangerLauncher.Get(), shot);
    shot->onIntercepted.Raise(*shot);
    EXPECT_EQ(Key(), "ID_TUTORIAL_DANGER_DEFLECTION_01");
    // While the deflection bubble is up the attempt stays open, so the loop cannot start the next
    // one underneath it. On the first deflection no bubble shows and the attempt ends at once.
    EXPECT_TRUE(tutorial->waitForDangerBulletOutcome);
    Dismiss();
    EXPECT_FALSE(tutorial->waitForDangerBulletOutcome) << "dismissing it ends the attempt";
    EXPECT_TRUE(Invincible(enemy));
    EXPECT_EQ(tutorial->bulletAvoidCount, 0);
}

TEST_F(DangerShotTutorialTest, LostArmourAndDeathShowTheHealthBubbles) {
    Begin();
    ThroughTheStopShootingBubble();
    armour->onLostArmour.Raise();
    // The bubble depends on whether armour is left after the loss, so the expected key is taken
    // from the rig's state.
    EXPECT_EQ(Key(), armour->HasArmour() ? "ID_TUTORIAL_HEALTH_01" : "ID_TUTORIAL_HEALTH_02");
    EXPECT_FALSE(tutorial->waitForDangerBulletOutcome);
    RunSeconds(1.0);
    EXPECT_NEAR(TimeController::TimeScale(), 1.0f, 0.01f) << "a hit ends the slow motion";

    hero->onDeath.Raise();
    EXPECT_EQ(Key(), "ID_TUTORIAL_HEALTH_03");
    // The player cannot close the death bubble; the respawn below takes it down.
    EXPECT_FALSE(tutorial->bubble.Get()->Dismissable());
    hero->onRespawn.Raise();
    EXPECT_TRUE(Key().empty());
}

TEST_F(DangerShotTutorialTest, WithNoEnemyAnAttemptOnlyShowsTheStopShootingBubbleAndTheLoopGoesOn) {
    // Cleared before the start, so the script has no enemy step to run. The spawn callback is then
    // called by hand with null, which is enough to let the attempts begin.
    tutorial->enemySequence.Reset();
    own->StartSequence();
    RunFrame();
    Dismiss();
    tutorial->OnEnemySpawned(nullptr);
    RunFrame();
    ThroughTheStopShootingBubble();
    EXPECT_EQ(TimeController::TimeScale(), 1.0f) << "no shot, no slow motion";
    RunSeconds(0.5);
    EXPECT_TRUE(Key().empty());
    RunSeconds(5.0);
    EXPECT_EQ(Key(), "ID_TUTORIAL_DANGER_03") << "the next attempt came";
}

TEST_F(DangerShotTutorialTest, TheStepsEndMidLessonLeavesNormalTimeNoBubbleAndNoHeroHooks) {
    Begin();
    // The loop dismisses nothing, so the stop-shooting bubble and its pause may still be up when
    // the step is cut short. The forced end has to undo the slow motion, the pause, the bubble and
    // the hero's event handlers together.
    for (int frame = 0; frame < 300 && !tutorial->slowMotion; ++frame) RunFrame();
    ASSERT_TRUE(tutorial->slowMotion);
    own->ForceEndSequence();
    RunSeconds(1.0);
    EXPECT_NEAR(TimeController::TimeScale(), 1.0f, 0.01f);
    EXPECT_FALSE(TimeController::Paused());
    EXPECT_TRUE(Key().empty());
    EXPECT_EQ(hero->onDeath.Count(), 0u);
    EXPECT_EQ(hero->onDangerBulletInProximity.Count(), 0u);
}

}  // namespace
