#include "levels/SequencedTargetObject.h"

#include "StepRig.h"
#include "combat/Health.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using levels_test::StepTest;

// A level of two parts, one after the other: a guards' node that waits, then a fight whose target
// step watches a 30-point boss standing in the level from its start.
class SequencedTargetObjectTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        engine::GameObject* bossObject = engine::GameObject::Create("Boss");
        bossObject->GetTransform()->SetParent(holder->GetTransform(), false);
        boss = bossObject->AddComponent<zorvik::Health>();
        boss->maxHealth = 30.0f;
        level = Node("Mission");
        guards = Node("Guards", level);
        // A guard that never ends by itself: the level stays in its first part until told.
        Node("Guard", guards)->onSequenceStart.Add(nullptr, [](zorvik::LevelSequence*) {});
        fight = Node("Fight", level);
        fight->subSequenceExecution = zorvik::SubSequenceExecution::Simultaneous;
        Node("Turret", fight);
        target = Node<zorvik::SequencedTargetObject>("Target", fight);
        target->targetObject = boss;
        Wake();
    }

    zorvik::Health* boss = nullptr;
    zorvik::LevelSequence* level = nullptr;
    zorvik::LevelSequence* guards = nullptr;
    zorvik::LevelSequence* fight = nullptr;
    zorvik::SequencedTargetObject* target = nullptr;
};

TEST_F(SequencedTargetObjectTest, TheTargetTakesNoHurtBeforeItsStepAndItsFallThenEndsTheFight) {
    Start(*level);
    ASSERT_TRUE(guards->Running());
    EXPECT_EQ(boss->Damage(100.0f), 0.0f);
    EXPECT_FLOAT_EQ(boss->CurrentHealth(), 30.0f);

    guards->EndSequence();
    RunFrame();
    ASSERT_TRUE(target->Running());
    EXPECT_FALSE(fight->Ended()) << "the target stood, so its fight goes on";
    EXPECT_FALSE(boss->Invincible);
    boss->Damage(100.0f);
    RunFrame();
    EXPECT_TRUE(fight->Ended());
}

}  // namespace
