/*
 * Runs a boss fight made of attack states, each tied to a group of body parts that decides whether
 * it can still be played. The fixture wires a bear, four parts and the fight step under a root
 * sequence; the tests start the root, kill parts and follow stateTimer, which counts down to the
 * next choice of state. The fight ends and the bear is deactivated once no state can be played.
 */
#include "levels/SequencedBoss.h"

#include <string>

#include "combat/Health.h"
#include "enemies/BossBear.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "enemies/EnemyRig.h"

namespace {

using zorvik::AnimationHealthPairType;
using zorvik::Health;

// A bear with two arms and two turrets, and a fight whose first state needs both arms and whose
// second needs either turret. Each attack clip lasts 1 s, the damaged reaction 0.5 s.
class SequencedBossTest : public enemy_rig::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        holder = engine::GameObject::Create("Level");
        // The holder stays inactive while the bear and its parts are put together and is switched
        // on last, so whatever runs on activation finds the fields already set.
        holder->SetActive(false);
        engine::GameObject* bearObject = Child("Bear");
        bear = bearObject->AddComponent<zorvik::BossBear>();
        engine::AnimatorController* controller = engine::AnimatorController::Create("BearTestController");
        controller->AddState(0, "Idle");
        animator = bearObject->AddComponent<engine::Animator>();
        animator->SetController(controller);
        for (Health*& part : parts) {
            part = Child("Part")->AddComponent<Health>();
            part->maxHealth = 3.0f;
            // Parts start invincible so that the test can see the fight itself lift it.
            part->Invincible = true;
        }
        root = Child("Root")->AddComponent<zorvik::LevelSequence>();
        engine::GameObject* fight = engine::GameObject::Create("Fight");
        fight->GetTransform()->SetParent(root->GetTransform(), false);
        step = fight->AddComponent<zorvik::SequencedBoss>();
        // A zero delay lets the fight begin within the two frames the tests run after
        // StartSequence.
        step->startDelay = zorvik::MinMaxValue(0.0f, 0.0f);
        step->animator = animator;
        step->boss = bear;
        step->damaged = engine::AnimationClip::Create("Damaged", 0.5f);
        zorvik::AnimationHealthPair arms;
        arms.animation = engine::AnimationClip::Create("Punch", 1.0f);
        arms.healths = {parts[0], parts[1]};
        arms.requiredType = AnimationHealthPairType::AllAlive;
        zorvik::AnimationHealthPair turrets;
        turrets.animation = engine::AnimationClip::Create("Volley", 1.0f);
        turrets.healths = {parts[2], parts[3]};
        turrets.requiredType = AnimationHealthPairType::OneAlive;
        step->attackState = {arms, turrets};
        holder->SetActive(true);
    }

    engine::GameObject* Child(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(holder->GetTransform(), false);
        return go;
    }

    engine::GameObject* holder = nullptr;
    zorvik::BossBear* bear = nullptr;
    engine::Animator* animator = nullptr;
    Health* parts[4] = {};
    zorvik::LevelSequence* root = nullptr;
    zorvik::SequencedBoss* step = nullptr;
};

TEST_F(SequencedBossTest, ALostArmLeavesOnlyTheTurretStateAndLosingBothTurretsEndsTheFightDeactivated) {
    root->StartSequence();
    RunFrames(2);
    EXPECT_TRUE(bear->BossActivated);
    EXPECT_FALSE(parts[0]->Invincible) << "the fight makes its parts vulnerable";

    parts[0]->ForceKill();
    // AllAlive fails with the first lost arm, while OneAlive holds until both turrets are gone.
    EXPECT_FALSE(step->attackState[0].CanPlay());
    EXPECT_TRUE(step->attackState[1].CanPlay());
    // A part dying mid-attack plays the damaged reaction; the next attack follows its clip's length.
    EXPECT_NEAR(step->stateTimer, 0.5f, 1e-4f);
    // 0.6 s outlasts the 0.5 s reaction by about 0.1 s, so the 1 s turret clip should have about
    // 0.9 s left, which is above the 0.5 checked next.
    RunSeconds(0.6);
    EXPECT_GT(step->stateTimer, 0.5f) << "the turret state was chosen";
    EXPECT_TRUE(step->Running());

    parts[2]->ForceKill();
    EXPECT_TRUE(step->IsAlive()) << "one turret is enough";
    parts[3]->ForceKill();
    // The fight does not end at the moment of the last kill; the second gives the loop time to
    // finish the damaged reaction and find no playable state.
    RunSeconds(1.0);
    EXPECT_FALSE(step->IsAlive());
    EXPECT_FALSE(bear->BossActivated);
    EXPECT_TRUE(step->Ended());
}

TEST_F(SequencedBossTest, AStateWithoutAClipHoldsTheLoopForTenSeconds) {
    // Only the arms state is kept; its parts are alive, so it is still chosen and its missing clip
    // is what sets the timer.
    step->attackState.resize(1);
    step->attackState[0].animation = nullptr;
    root->StartSequence();
    RunFrames(2);
    // The tolerance covers the frame time already counted down from 10.
    EXPECT_NEAR(step->stateTimer, 10.0f, 0.05f);
}

}  // namespace
