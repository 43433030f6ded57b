// The grenade and missile lessons: an invincible enemy without its own attack throws or fires on
// the lesson's command, and the outcomes (shot down, hit, caught, thrown back, nothing) lead to the
// next bubble, the next throw or the end.
#include <string>

#include <gtest/gtest.h>

#include "audiofx/Rotate.h"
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
#include "missions/GrenadeTutorial.h"
#include "missions/MissileTutorial.h"
#include "missions/TutorialManager.h"
#include "ui/widgets/SpeechBubble.h"

namespace {

using zorvik::Enemy;
using zorvik::LevelSequence;
using zorvik::Projectile;
using zorvik::SequencedEnemy;
using zorvik::TutorialManager;

// The lesson's own step holding its enemy step; the enemy's prepared shots come out as launches of
// fresh projectiles, as its launcher makes them.
template <class Script>
class LessonTest : public enemy_rig::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        engine::GameObject::Create("Input")->AddComponent<zorvik::InputManager>();
        engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
        bubbleTemplate = engine::Templates::Build("Bubble", [](engine::GameObject& root) {
                             root.AddComponent<zorvik::SpeechBubble>();
                         })->template GetComponent<zorvik::SpeechBubble>();
        enemyTemplate = Template("Thrower", [](Enemy& e) {
            auto* launcher = e.GetGameObject()->AddComponent<zorvik::EnemyBulletLauncher>();
            launcher->enemy = &e;
            // An attack animation of its own lets the tests tell whether the lesson replaced it
            // with the idle loop.
            e.defaultParameters.attackAnimation = engine::AnimationClip::Create("ThrowerAttack", 1.0f);
        });
        holder = engine::GameObject::Create("Level");
        holder->SetActive(false);
    }

    // The flag is set before the holder wakes, so the script finds it already there when it
    // starts. The enemy is there within three frames of the start, and only then can its shots be
    // hooked up.
    void Build(bool flagSet = false) {
        if (flagSet) zorvik::UnlockablesManager::Unlock(Script::kFlag);
        engine::GameObject* go = engine::GameObject::Create("Lesson");
        go->GetTransform()->SetParent(holder->GetTransform(), false);
        own = go->AddComponent<LevelSequence>();
        own->subSequenceExecution = zorvik::SubSequenceExecution::Simultaneous;
        engine::GameObject* stepObject = engine::GameObject::Create("Enemy");
        stepObject->GetTransform()->SetParent(go->GetTransform(), false);
        step = stepObject->AddComponent<SequencedEnemy>();
        step->startDelay = zorvik::MinMaxValue(0.0f, 0.0f);
        step->enemyParameters.enemyTemplate = enemyTemplate;
        script = go->AddComponent<Script>();
        script->bubbleTemplate = bubbleTemplate;
        script->sequencedEnemy = step;
        holder->SetActive(true);
        RunFrame();
        own->StartSequence();
        RunFrames(3);
        enemy = step->EnemyInstance();
        // A prepared shot becomes a launch straight away, so the shots counter equals the number
        // of throws the lesson has ordered.
        if (enemy) enemy->onPrepareShot.Add(nullptr, [this](int, bool) { Launch(); });
    }
    // Builds a projectile with a spinning child, which the missile test inspects, and announces it
    // through the launcher's event. That event is how the lesson learns which projectile to watch;
    // the last field keeps the same one so a test can decide its outcome.
    void Launch() {
        engine::GameObject* go = engine::GameObject::Create("Shot" + std::to_string(++shots));
        engine::GameObject* spinner = engine::GameObject::Create("Spinner");
        spinner->GetTransform()->SetParent(go->GetTransform(), false);
        spinner->AddComponent<zorvik::Rotate>();
        last = go->AddComponent<Projectile>();
        if (zorvik::EnemyBulletLauncher* launcher = enemy->GetGameObject()->GetComponent<zorvik::EnemyBulletLauncher>())
            launcher->onLaunchedDangerShot.Raise(launcher, last);
    }
    std::string Key() const { return script->bubble.Key(); }
    void Dismiss() const {
        zorvik::SpeechBubble* shown = script->bubble.Get();
        ASSERT_NE(shown, nullptr);
        shown->ForceDismiss(false);
        RunFrames(2);
    }
    // On a wrong key it returns without dismissing, so the checks after it in the test will
    // usually fail as well.
    void DismissIf(const std::string& key) const {
        ASSERT_EQ(Key(), key);
        Dismiss();
    }
    // False for a null enemy too, so the tests that expect false depend on the spawn having
    // worked.
    bool Invincible() const { return enemy && enemy->health->Invincible; }

    zorvik::SpeechBubble* bubbleTemplate = nullptr;
    Enemy* enemyTemplate = nullptr;
    engine::GameObject* holder = nullptr;
    LevelSequence* own = nullptr;
    SequencedEnemy* step = nullptr;
    Script* script = nullptr;
    Enemy* enemy = nullptr;
    Projectile* last = nullptr;
    int shots = 0;
};

using GrenadeTutorialTest = LessonTest<zorvik::GrenadeTutorial>;
using MissileTutorialTest = LessonTest<zorvik::MissileTutorial>;

TEST_F(GrenadeTutorialTest, AShotDownGrenadeShowsTwoBubblesBeforeTheNextAndOneOutOfReachResolvesInThreeSeconds) {
    Build();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(Invincible());
    // With the idle loop as its attack the enemy makes no attack of its own, and each shot comes
    // from the lesson.
    EXPECT_EQ(enemy->SpawnParameters.attackAnimation.Get(), enemy->SpawnParameters.idleLoopAnimation.Get())
        << "no attack of its own";
    EXPECT_TRUE(TutorialManager::TutorialSectionActive());
    DismissIf("ID_TUTORIAL_GRENADE_01");
    DismissIf("ID_TUTORIAL_GRENADE_02");
    ASSERT_EQ(shots, 1);

    last->onIntercepted.Raise(*last);
    DismissIf("ID_TUTORIAL_GRENADE_SHOT");
    // The first of the two bubbles must not release the next grenade; only the second does.
    EXPECT_EQ(shots, 1);
    DismissIf("ID_TUTORIAL_GRENADE_06");
    RunFrames(2);
    EXPECT_EQ(shots, 2) << "the next throw after the second bubble";

    // Nothing is raised for the second grenade. The checks at about 2.9 and 3.1 seconds close in
    // on the 3 second limit from both sides.
    RunSeconds(2.9);
    EXPECT_EQ(shots, 2);
    RunSeconds(0.2);
    EXPECT_EQ(shots, 3) << "a grenade that came to nothing resolved after 3 s of game time";
}

TEST_F(GrenadeTutorialTest, OnlyTheFirstCatchShowsTheThrowBackBubbleAndAMissMakesTheEnemyInvincibleAgain) {
    Build();
    DismissIf("ID_TUTORIAL_GRENADE_01");
    DismissIf("ID_TUTORIAL_GRENADE_02");
    // Catching the grenade lifts the invincibility, releasing it takes the bubble down, and the
    // end of the thrown projectile decides the outcome. The enemy is still alive at that point, so
    // it becomes invincible again and a second grenade follows.
    hero->onGrenadeActivated.Raise();
    EXPECT_EQ(Key(), "ID_TUTORIAL_GRENADE_03");
    EXPECT_FALSE(Invincible()) << "killable while the caught grenade is in play";
    engine::GameObject* thrownObject = engine::GameObject::Create("Thrown");
    Projectile* thrown = thrownObject->AddComponent<Projectile>();
    hero->onGrenadeReleased.Raise(thrown);
    EXPECT_TRUE(Key().empty());
    thrown->onDestroy.Raise(*thrown);
    RunFrames(3);
    EXPECT_TRUE(Invincible()) << "the throw-back missed";
    EXPECT_EQ(Key(), "ID_TUTORIAL_GRENADE_05") << "asked for another throw-back";
    const int before = shots;
    EXPECT_EQ(before, 2);

    hero->onGrenadeActivated.Raise();
    EXPECT_EQ(Key(), "ID_TUTORIAL_GRENADE_05") << "a later catch shows no throw-back bubble";
    hero->onGrenadeReleased.Raise(thrown);
    // The damage comes before the projectile's end, while the enemy can still be killed. In the
    // other order the lesson would see a living enemy and take the throw for a miss.
    enemy->health->Damage(100.0f);
    thrown->onDestroy.Raise(*thrown);
    RunFrames(3);
    EXPECT_EQ(Key(), "ID_TUTORIAL_GRENADE_04");
    // The flag is already set while the closing bubble is up; the step itself ends only after the
    // dismissal.
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked("TUTORIAL_GRENADE"));
    EXPECT_FALSE(TutorialManager::TutorialSectionActive());
    Dismiss();
    RunFrames(2);
    EXPECT_TRUE(own->Ended());
    EXPECT_EQ(hero->onGrenadeActivated.Count(), 0u);
}

TEST_F(GrenadeTutorialTest, WithItsFlagSetTheEnemySpawnsAsAuthoredAndNoBubbleShows) {
    Build(true);
    ASSERT_NE(enemy, nullptr);
    // A finished lesson leaves the spawn parameters alone: the enemy can be killed, keeps its own
    // attack animation and gets no orders to throw.
    EXPECT_FALSE(enemy->SpawnParameters.invincible);
    EXPECT_NE(enemy->SpawnParameters.attackAnimation.Get(), enemy->SpawnParameters.idleLoopAnimation.Get());
    RunSeconds(1.0);
    EXPECT_EQ(script->bubble.Get(), nullptr);
    EXPECT_EQ(shots, 0);
}

TEST_F(MissileTutorialTest, TheFirstMissileIsHeldUnderAPausingBubbleAndShootingItDownEndsTheLesson) {
    Build();
    DismissIf("ID_TUTORIAL_MISSILE_01");
    ASSERT_EQ(shots, 1);
    // Game time stands still during the pause, so the missile's spin has to run on real time to
    // keep turning. The pointer stays usable to the end because raising onDestroy only reports the
    // end and does not delete the object.
    const zorvik::Rotate* spin = last->GetGameObject()->GetComponentInChildren<zorvik::Rotate>();
    EXPECT_TRUE(spin->realTime) << "it keeps turning while the game is paused";
    EXPECT_TRUE(Key().empty());
    // The bubble comes a moment after the launch, not with it, so the key is still empty just
    // before this wait.
    RunSeconds(0.25);
    ASSERT_EQ(Key(), "ID_TUTORIAL_MISSILE_02");
    EXPECT_TRUE(zorvik::TimeController::Paused());
    Dismiss();
    EXPECT_FALSE(zorvik::TimeController::Paused());

    last->onIntercepted.Raise(*last);
    RunFrames(2);
    EXPECT_EQ(Key(), "ID_TUTORIAL_MISSILE_03") << "shot down without a hit";
    // Shooting the missile down completes the lesson, and from then on the enemy can be killed
    // like others.
    EXPECT_FALSE(Invincible());
    EXPECT_TRUE(zorvik::UnlockablesManager::IsUnlocked("TUTORIAL_MISSILE"));
    last->onDestroy.Raise(*last);
    EXPECT_FALSE(spin->realTime) << "the pooled missile goes back to game time";
}

TEST_F(MissileTutorialTest, AfterAHitTheNextMissileComesWithoutAPauseAndTheEndSpeaksOfTheHit) {
    Build();
    DismissIf("ID_TUTORIAL_MISSILE_01");
    RunSeconds(0.25);
    DismissIf("ID_TUTORIAL_MISSILE_02");
    armour->onLostArmour.Raise();
    ASSERT_EQ(Key(), "ID_TUTORIAL_MISSILE_HIT_01");
    // Much longer than the delay before the first missile's bubble, so only the open hit bubble
    // can be holding the next launch back.
    RunSeconds(4.0);
    EXPECT_EQ(shots, 1) << "the next comes only once the hit bubble is dismissed";
    EXPECT_TRUE(Invincible());
    Dismiss();
    RunFrames(2);
    EXPECT_EQ(shots, 2);
    // Twice the time after which the first missile had its pausing bubble, so an empty key means
    // that none is coming.
    RunSeconds(0.5);
    EXPECT_TRUE(Key().empty()) << "no pausing bubble for later missiles";
    last->onIntercepted.Raise(*last);
    RunFrames(2);
    // The earlier hit chooses this closing text; a lesson without a hit ends with
    // ID_TUTORIAL_MISSILE_03.
    EXPECT_EQ(Key(), "ID_TUTORIAL_MISSILE_04");
}

}  // namespace
