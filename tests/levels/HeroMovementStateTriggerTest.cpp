/*
 * Drives the hero movement-state volumes in both their roles: as plain state changes and as the
 * checkpoint a continue brings the hero back to. The fixture stands a living hero at x 50 and the
 * checkpoints are placed elsewhere, so his x tells which way a revive went. A test enters a volume
 * with Trigger, may kill the hero through his armour, calls TriggerCheckpoint and then runs engine
 * time to follow the revive. The current checkpoint is held statically, so the volumes of a test
 * share it and the last one that registers counts.
 */
#include "levels/HeroMovementStateTrigger.h"

#include <string>

#include "core/startup/InitialisationController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Hero;
using zorvik::HeroAnimationStates;
using zorvik::HeroMovementStateTrigger;

class HeroMovementStateTriggerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        zorvik::InitialisationController::postLoadingCalled = true;
        engine::GameObject* go = engine::GameObject::Create("Hero");
        // The object stays inactive while its components are added and linked, so the hero already
        // has his armour and controller when it becomes active.
        go->SetActive(false);
        go->GetTransform()->SetPosition({50.0f, 0.0f, 0.0f});
        armour = go->AddComponent<zorvik::HeroArmourController>();
        hero = go->AddComponent<Hero>();
        hero->ArmourController = armour;
        hero->controller = go->AddComponent<engine::CharacterController>();
        go->SetActive(true);
    }

    // A ground strip whose top is at y, on a layer the hero stands on.
    static void Ground(float x, float y) {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // The box is 1 high and centred on its object, so half a unit is taken off: for y 3.5 the
        // centre is at 3.0 and the top at 3.5.
        ground->GetTransform()->SetPosition({x, y - 0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 1.0f, 6.0f});
    }

    // A cover checkpoint whose attach point hangs 3 units above x.
    HeroMovementStateTrigger* Checkpoint(float x, HeroAnimationStates state = HeroAnimationStates::CoverStand) {
        engine::GameObject* go = engine::GameObject::Create("Checkpoint");
        go->SetActive(false);
        go->GetTransform()->SetPosition({x, 3.0f, 0.0f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        auto* trigger = go->AddComponent<HeroMovementStateTrigger>();
        // Set before the object becomes active, so the volume never runs with another state than
        // the one asked for.
        trigger->triggerState = state;
        go->SetActive(true);
        return trigger;
    }

    // Clears the alive flag directly, with no damage dealt; the hero's own IsAlive reads false
    // afterwards.
    void Die() {
        armour->IsAlive(false);
    }
    float HeroX() const { return hero->GetTransform()->GetPosition().x; }
    float HeroY() const { return hero->GetTransform()->GetPosition().y; }

    // Both point at components of the object built in SetUp; the fixture does not delete them.
    Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
};

TEST_F(HeroMovementStateTriggerTest, AContinueInCoverRevivesAtTheCheckpointsGroundPointThenFreesTheHero) {
    Ground(10.0f, 0.0f);
    HeroMovementStateTrigger* checkpoint = Checkpoint(10.0f);
    checkpoint->Trigger(hero);
    ASSERT_EQ(HeroMovementStateTrigger::Checkpoint(), checkpoint);
    EXPECT_TRUE(checkpoint->exhusted);
    // Takes the hero out of the cover state before he dies, so CoverStand at the end can only have
    // come from the revive.
    hero->TriggerAnimationState(HeroAnimationStates::Run, 0.0f, 0.2f);
    Die();

    HeroMovementStateTrigger::TriggerCheckpoint(false);
    // The move happens inside the call, before any time runs, and goes to the ground: the attach
    // point is at y 3, the strip's top at y 0.
    EXPECT_NEAR(HeroX(), 10.0f, 1e-3f);
    EXPECT_NEAR(HeroY(), 0.0f, 1e-3f);
    EXPECT_TRUE(hero->IsReviving);
    EXPECT_EQ(hero->CurrentState(), HeroAnimationStates::Revive);
    // The checks fall at 0.9, 1.1 and 1.6 seconds in all: still dead, then alive but still
    // reviving, then finished. Being alive therefore does not mean that the revive is over.
    RunSeconds(0.9);
    EXPECT_FALSE(hero->IsAlive());
    RunSeconds(0.2);
    EXPECT_TRUE(hero->IsAlive());
    EXPECT_TRUE(hero->IsReviving);
    RunSeconds(0.5);
    EXPECT_FALSE(hero->IsReviving);
    EXPECT_EQ(hero->CurrentState(), HeroAnimationStates::CoverStand) << "back in the checkpoint's state";
}

TEST_F(HeroMovementStateTriggerTest, WhereTheHeroComesBackDependsOnHisPlayAndTheDeathVolume) {
    // An expectedX of 10 means the checkpoint, 50 the spot where the hero stood.
    struct Case {
        const char* name;
        zorvik::HeroGamePlayState play;
        bool deathVolume;
        bool reviveAtDeathPosition;
        float expectedX;
    };
    // Rows two and three differ only in the death volume, which overrides the revive in place. The
    // last row gets the same result as run and gun through the checkpoint's own flag.
    const Case cases[] = {
        {"cover", zorvik::HeroGamePlayState::Cover, false, false, 10.0f},
        {"run and gun revives in place", zorvik::HeroGamePlayState::RunNGun, false, false, 50.0f},
        {"a death volume wins in run and gun", zorvik::HeroGamePlayState::RunNGun, true, false, 10.0f},
        {"a checkpoint that revives in place", zorvik::HeroGamePlayState::Cover, false, true, 50.0f},
    };
    Ground(10.0f, 0.0f);
    HeroMovementStateTrigger* checkpoint = Checkpoint(10.0f);
    checkpoint->Trigger(hero);
    for (const Case& c : cases) {
        // Hero and checkpoint are shared by the rows, so everything the choice depends on is set
        // again; a hero left at 10 by one row would spoil the next.
        hero->GetTransform()->SetPosition({50.0f, 0.0f, 0.0f});
        hero->GamePlayState(c.play);
        hero->DeathTrigger = c.deathVolume;
        checkpoint->reviveAtDeathPosition = c.reviveAtDeathPosition;
        HeroMovementStateTrigger::TriggerCheckpoint(true);
        EXPECT_NEAR(HeroX(), c.expectedX, 1e-3f) << c.name;
        EXPECT_FALSE(hero->IsReviving) << c.name << ": a living hero finishes at once";
    }
}

TEST_F(HeroMovementStateTriggerTest, TheGroundPointIsTheNearestSolidGroundWithinReach) {
    struct Case {
        const char* name;
        float groundTop;
        // The probe covers y 3.75 down to -6.25. Tops at 0 and 3.5 lie inside it; -9 does not, so
        // the attach point's own y of 3 is kept.
        float expectedY;
    };
    // The probe starts 0.75 above the attach point (y 3) and reaches 10 down.
    const Case cases[] = {
        {"ground below", 0.0f, 0.0f},
        {"ground just under the probe's start", 3.5f, 3.5f},
        {"a gap with ground 12 below", -9.0f, 3.0f},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        Ground(x, c.groundTop);
        HeroMovementStateTrigger* checkpoint = Checkpoint(x);
        // A trigger volume beneath is never the ground.
        engine::GameObject* volume = engine::GameObject::Create("Volume");
        // At y 1 the volume lies between the probe's start and the ground of the first row, so a
        // probe that took triggers for ground would stop too high there.
        volume->GetTransform()->SetPosition({x, 1.0f, 0.0f});
        volume->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        RunFrame();
        EXPECT_NEAR(checkpoint->GetGroundPosition().y, c.expectedY, 1e-3f) << c.name;
        EXPECT_NEAR(checkpoint->GetGroundPosition().x, x, 1e-3f) << c.name;
        // The strips are 6 wide and the columns 20 apart, so no probe can meet the ground of an
        // earlier row.
        x += 20.0f;
    }
}

TEST_F(HeroMovementStateTriggerTest, AnExhaustedCheckpointIgnoresEntriesWhileAPlainStateVolumeAppliesEveryTime) {
    HeroMovementStateTrigger* checkpoint = Checkpoint(10.0f);
    checkpoint->Trigger(hero);
    // Run is the state of neither volume in this test, so a state applied again would show.
    hero->TriggerAnimationState(HeroAnimationStates::Run, 0.0f, 0.2f);
    checkpoint->OnTrigger(hero);
    EXPECT_EQ(hero->CurrentState(), HeroAnimationStates::Run) << "exhausted";

    HeroMovementStateTrigger* plain = Checkpoint(20.0f, HeroAnimationStates::Fall);
    // Set before the first entry, since an entry is what would register the volume as the
    // checkpoint.
    plain->disableCheckpoint = true;
    plain->Trigger(hero);
    EXPECT_EQ(hero->CurrentState(), HeroAnimationStates::Fall);
    hero->TriggerAnimationState(HeroAnimationStates::Run, 0.0f, 0.2f);
    plain->Trigger(hero);
    EXPECT_EQ(hero->CurrentState(), HeroAnimationStates::Fall);
    EXPECT_EQ(HeroMovementStateTrigger::Checkpoint(), checkpoint) << "it never becomes the checkpoint";
}

TEST_F(HeroMovementStateTriggerTest, TheCheckpointReadsAsNoneOnceItsObjectIsGone) {
    HeroMovementStateTrigger* checkpoint = Checkpoint(10.0f);
    checkpoint->Trigger(hero);
    engine::Object::Destroy(checkpoint->GetGameObject());
    // The frame lets the destruction go through; after it the static accessor gives null and not a
    // pointer to the destroyed component.
    RunFrame();
    EXPECT_EQ(HeroMovementStateTrigger::Checkpoint(), nullptr);
    Die();
    HeroMovementStateTrigger::TriggerCheckpoint(false);
    EXPECT_FALSE(hero->IsReviving) << "no checkpoint: nothing happens";
    EXPECT_FALSE(hero->IsAlive());
}

TEST_F(HeroMovementStateTriggerTest, AnAutomaticFollowOnShorterThanTheReviveEndsItInTheFollowOnState) {
    struct Case {
        float autoFollowTime;
        HeroAnimationStates endState;
    };
    // The revive is followed for 1.6 seconds. By then a follow-on of 1 second has come due and put
    // the hero in Run, while one of 3 seconds has not, so he is still in the checkpoint's state.
    const Case cases[] = {{1.0f, HeroAnimationStates::Run}, {3.0f, HeroAnimationStates::CoverStand}};
    for (const Case& c : cases) {
        HeroMovementStateTrigger* checkpoint = Checkpoint(10.0f);
        checkpoint->followOnState = HeroAnimationStates::Run;
        checkpoint->autoFollowOn = true;
        checkpoint->autoFollowTime = c.autoFollowTime;
        checkpoint->Trigger(hero);
        // Lets the follow-on of the first entry pass before the death, after 1.1 or 3.1 seconds,
        // so the end state belongs to the one that starts with the revive.
        RunSeconds(c.autoFollowTime + 0.1);
        Die();
        HeroMovementStateTrigger::TriggerCheckpoint(false);
        RunSeconds(1.6);
        EXPECT_FALSE(hero->IsReviving);
        EXPECT_EQ(hero->CurrentState(), c.endState) << c.autoFollowTime;
        // The next row puts its checkpoint at the same place, so this one has to be gone first.
        engine::Object::Destroy(checkpoint->GetGameObject());
        RunFrame();
    }
}

}  // namespace
