/*
 * Moves a hand-built hero in and out of trigger boxes and checks what the different volumes do to
 * his armour, motion, state and the time scale. SetUp links the hero's parts, Volume makes a box
 * with the wanted trigger type, and Enter and Leave teleport him so that physics reports the
 * contact; some tests call OnTrigger instead to fire without one. By default a volume fires on
 * entry, is paused by leaving and resumes on a later entry, so a test that wants a second fire has
 * to reset or unpause it in the right order.
 */
#include "levels/HeroEnvironmentTrigger.h"

#include <functional>
#include <string>

#include "core/startup/InitialisationController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroAudioController.h"
#include "hero/HeroAudio.h"
#include "items/HeroCostume.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Templates.h"
#include "levels/HeroCameraAnimationTrigger.h"
#include "levels/HeroDamageTrigger.h"
#include "levels/HeroDeathTrigger.h"
#include "levels/HeroEnvironmentTriggerSequence.h"
#include "core/time/TimeController.h"
#include "levels/HeroExplodeTrigger.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/HeroSequenceTrigger.h"
#include "levels/LevelSequence.h"
#include "missions/TutorialManager.h"
#include "screens/ContinueMenu.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Hero;
using zorvik::HeroEnvironmentTrigger;
using zorvik::TriggerWhen;

// The hero's resting place is 20 units from the nearest volume centre, at x 0, while a box reaches
// just 1 unit to each side.
const engine::Vector3 kOutside{-20.0f, 1.0f, 0.0f};

class HeroEnvironmentTriggerTest : public testing_support::EngineTest {
protected:
    // The object stays inactive while its components are linked by hand, so that they start up
    // with their partners already set.
    void SetUp() override {
        EngineTest::SetUp();
        zorvik::InitialisationController::postLoadingCalled = true;
        engine::GameObject* go = engine::GameObject::Create("Hero");
        go->SetActive(false);
        go->GetTransform()->SetPosition(kOutside);
        armour = go->AddComponent<zorvik::HeroArmourController>();
        controller = go->AddComponent<engine::CharacterController>();
        hero = go->AddComponent<Hero>();
        hero->ArmourController = armour;
        hero->controller = controller;
        // Kevlar and helmet: two layers to lose before a hit kills.
        auto* costume = go->AddComponent<zorvik::HeroCostume>();
        costume->kevlar = Piece("KevlarPiece");
        costume->helmet = Piece("HelmetPiece");
        armour->costume = costume;
        armour->hero = hero;
        auto* voice = go->AddComponent<zorvik::HeroAudio>();
        voice->hurt = engine::AudioClip::Create("Hurt", 1.0f);
        hero->heroAudio = go->AddComponent<zorvik::HeroAudioController>();
        hero->heroAudio->defaultAudio = voice;
        hero->heroAudio->audioSource = go->AddComponent<engine::AudioSource>();
        hero->HeroSpeedState(zorvik::HeroSpeedState::Stopped);
        hero->IsKinematic(true);  // the volumes move the hero; it does not run or fall by itself
        go->SetActive(true);
        // Has to come after the costume is linked: with kevlar and helmet a reset gives level 3,
        // while at level 1 the next hit kills.
        armour->ResetArmour();
        hero->Spawn();
        RunFrame();
    }

    static zorvik::ArmourPiece* Piece(const std::string& name) {
        return engine::Templates::Build(name, [](engine::GameObject& root) { root.AddComponent<zorvik::ArmourPiece>(); })
            ->GetComponent<zorvik::ArmourPiece>();
    }

    // A trigger box of 2 units at x, set up before it is created.
    template <class T>
    T* Volume(const std::string& name, float x, const std::function<void(T&)>& configure = {}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->GetTransform()->SetPosition({x, 1.0f, 0.0f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // Reaches from x - 1 to x + 1, so volumes placed 10 apart leave wide gaps between them.
        box->SetSize({2.0f, 2.0f, 2.0f});
        T* volume = go->AddComponent<T>();
        if (configure) configure(*volume);
        go->SetActive(true);
        return volume;
    }
    // Long enough for a physics step to see the move.
    void MoveHeroTo(const engine::Vector3& position) {
        hero->GetTransform()->SetPosition(position);
        RunFrames(3);
    }
    void Enter(const HeroEnvironmentTrigger& volume) { MoveHeroTo(volume.GetTransform()->GetPosition()); }
    void Leave() { MoveHeroTo(kOutside); }

    // A checkpoint at x standing on nothing: the hero comes back at its own position.
    zorvik::HeroMovementStateTrigger* Checkpoint(float x) {
        auto* point = Volume<zorvik::HeroMovementStateTrigger>("Checkpoint", x, [](auto& t) {
            t.triggerState = zorvik::HeroAnimationStates::CoverStand;
        });
        // Fires the checkpoint from code, so the hero takes it without being moved there.
        point->Trigger(hero);
        return point;
    }

    Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    engine::CharacterController* controller = nullptr;
};

TEST_F(HeroEnvironmentTriggerTest, ADefaultVolumeStartsItsSequenceOnceThenPausesAndResumesIt) {
    // The trigger and its sequence sit on the same object, and the start listener is added before
    // activation so that no start is missed.
    engine::GameObject* holder = engine::GameObject::Create("SequenceVolume");
    holder->SetActive(false);
    holder->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* box = holder->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.0f, 2.0f, 2.0f});
    auto* sequence = holder->AddComponent<zorvik::LevelSequence>();
    auto* volume = holder->AddComponent<zorvik::HeroSequenceTrigger>();
    int starts = 0;
    sequence->onSequenceStart.Add(nullptr, [&starts](zorvik::LevelSequence*) { ++starts; });
    holder->SetActive(true);
    int resumes = 0;
    volume->onResume.Add(nullptr, [&resumes](Hero*) { ++resumes; });

    Enter(*volume);
    EXPECT_EQ(volume->TriggeredCount(), 1);
    EXPECT_EQ(starts, 1);
    Leave();
    EXPECT_TRUE(volume->Paused());
    Enter(*volume);
    EXPECT_EQ(volume->TriggeredCount(), 1) << "a later entry resumes";
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(starts, 1);

    // Not triggerable: entering does nothing, leaving still pauses.
    Leave();
    Enter(*volume);
    EXPECT_EQ(resumes, 2);
    Leave();
    hero->IsTriggerable(false);
    Enter(*volume);
    EXPECT_EQ(resumes, 2);
    EXPECT_TRUE(volume->Paused());
    hero->IsTriggerable(true);
    Leave();
    // The volume is unpaused by hand with the hero outside, so the pause seen at the end can only
    // come from the last leaving.
    volume->Paused(false);
    hero->IsTriggerable(false);
    Enter(*volume);
    Leave();
    EXPECT_TRUE(volume->Paused()) << "leaving is never held back";
}

TEST_F(HeroEnvironmentTriggerTest, EachRuleFiresOnlyOnItsContact) {
    struct Case {
        TriggerWhen triggerWhen;
        int afterEnter;
        int afterLeave;
    };
    const Case cases[] = {
        {TriggerWhen::OnEnter, 1, 1},
        {TriggerWhen::OnExit, 0, 1},
        {TriggerWhen::Custom, 0, 0},
        {TriggerWhen::Never, 0, 0},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        // Pausing is switched off, so that leaving shows just the rule under test and does not
        // affect the fire from code that follows.
        auto* volume = Volume<zorvik::HeroDamageTrigger>("Rule", x, [&c](auto& t) {
            t.triggerWhen = c.triggerWhen;
            t.pauseWhen = TriggerWhen::Never;
        });
        // The volumes of earlier cases stay in the scene, so the next one needs a place of its
        // own.
        x += 10.0f;
        Enter(*volume);
        EXPECT_EQ(volume->TriggeredCount(), c.afterEnter) << static_cast<int>(c.triggerWhen);
        Leave();
        EXPECT_EQ(volume->TriggeredCount(), c.afterLeave) << static_cast<int>(c.triggerWhen);
        volume->OnTrigger(hero);
        EXPECT_EQ(volume->TriggeredCount(), c.afterLeave + 1) << "code fires every rule";
        // The OnEnter case fires twice, on entry and from code, and a damage fire costs two
        // layers, which can take the hero from 3 to 1 and then kill him. Armour and life are put
        // back so that the next case starts equal.
        armour->ResetArmour();
        armour->IsAlive(true);
    }
}

TEST_F(HeroEnvironmentTriggerTest, ADelayedFireHoldsWhileTheVolumeIsPausedAndDropsOnReset) {
    auto* volume = Volume<zorvik::HeroDamageTrigger>("Delayed", 0.0f, [](auto& t) { t.delay = 0.5f; });
    Enter(*volume);
    EXPECT_TRUE(Logged("Delayed trigger in use.", engine::LogLevel::Error));
    // Leaving comes a few frames after the entry, well inside the 0.5 second delay, and pauses the
    // volume, which holds back the pending fire.
    Leave();
    RunSeconds(1.0);
    EXPECT_EQ(volume->TriggeredCount(), 0) << "left before the delay ran out";
    EXPECT_EQ(armour->ArmourLevel(), 3);

    // The held fire only ever resumes the pause; a fresh volume fires after its delay.
    auto* plain = Volume<zorvik::HeroDamageTrigger>("Delayed2", 10.0f, [](auto& t) {
        t.delay = 0.5f;
        t.pauseWhen = TriggerWhen::Never;
    });
    Enter(*plain);
    // 0.3 seconds is short of the 0.5 second delay and 0.6 is past it; the few frames that Enter
    // runs do not change that.
    RunSeconds(0.3);
    EXPECT_EQ(plain->TriggeredCount(), 0);
    RunSeconds(0.3);
    EXPECT_EQ(plain->TriggeredCount(), 1);

    // Queues another fire and resets at once: the count of 1 goes back to 0 and stays there for
    // twice the delay.
    plain->OnTrigger(hero);
    plain->OnReset(hero);
    RunSeconds(1.0);
    EXPECT_EQ(plain->TriggeredCount(), 0) << "a reset drops the pending fire";
}

TEST_F(HeroEnvironmentTriggerTest, ADeathVolumeCostsALayerAndReturnsTheHeroToTheCheckpointAfterASecond) {
    Checkpoint(30.0f);
    auto* volume = Volume<zorvik::HeroDeathTrigger>("DeathTrigger", 0.0f);
    Enter(*volume);
    EXPECT_EQ(armour->ArmourLevel(), 2);
    EXPECT_TRUE(hero->IsAlive());
    EXPECT_TRUE(hero->DeathTrigger);
    EXPECT_EQ(zorvik::ContinueMenu::ProTipId(), "ID_TIP_DEATH_HAZARD");
    // Stops just short of the one second return, even with the three frames of Enter added; 0.2
    // seconds more is past it.
    RunSeconds(0.9);
    EXPECT_NEAR(hero->GetTransform()->GetPosition().x, 0.0f, 1e-3f);
    RunSeconds(0.2);
    EXPECT_NEAR(hero->GetTransform()->GetPosition().x, 30.0f, 1e-3f);
    EXPECT_FALSE(hero->DeathTrigger) << "the respawn clears the mark";
    EXPECT_FALSE(hero->IsReviving) << "a living hero finishes at once";
    EXPECT_EQ(hero->CurrentState(), zorvik::HeroAnimationStates::CoverStand);

    // During a tutorial section no armour is lost, and he still goes back.
    zorvik::TutorialManager::TutorialSectionActive(true);
    Leave();
    // The volume acts on this entry although the test has not reset it, unlike the damage volume,
    // which then only resumes. The level stays at the 2 left by the first entry.
    Enter(*volume);
    RunSeconds(1.1);
    EXPECT_EQ(armour->ArmourLevel(), 2);
    EXPECT_NEAR(hero->GetTransform()->GetPosition().x, 30.0f, 1e-3f);
}

TEST_F(HeroEnvironmentTriggerTest, ADamageVolumeCostsTwoLayersOnceUntilReset) {
    auto* volume = Volume<zorvik::HeroDamageTrigger>("DamageTrigger", 0.0f);
    Enter(*volume);
    EXPECT_EQ(armour->ArmourLevel(), 1);
    EXPECT_TRUE(hero->IsAlive());
    armour->ResetArmour();
    Leave();
    Enter(*volume);
    EXPECT_EQ(armour->ArmourLevel(), 3) << "re-entering resumes, which does nothing";
    volume->OnReset(hero);
    volume->Paused(false);
    Leave();
    // Leaving has just paused the volume again. Without this line the entry would resume it and do
    // nothing, and the level would stay at 3 instead of falling to 1.
    volume->Paused(false);
    Enter(*volume);
    EXPECT_EQ(armour->ArmourLevel(), 1);
}

TEST_F(HeroEnvironmentTriggerTest, AnExplodeVolumeThrowsTheHeroAgainstHisMotionUnlessAdditive) {
    struct Case {
        bool additive;
        engine::Vector3 added;
    };
    const Case cases[] = {{false, {-5.0f, 12.0f, 8.0f}}, {true, {0.0f, 12.0f, 8.0f}}};
    for (const Case& c : cases) {
        auto* volume = Volume<zorvik::HeroExplodeTrigger>("Explode", 0.0f, [&c](auto& t) {
            t.explosionVelocity = {0.0f, 12.0f, 8.0f};
            t.additiveExplosionVelocity = c.additive;
        });
        // The throw is kept on the hero, so the one from the case before is cleared first.
        hero->additionalVelocity = engine::Vector3::Zero();
        // Gives the hero a motion to be thrown against: 5/60 of a unit in a frame of 1/60 second
        // is 5 units a second along x. The plain volume turns that into -5 beside its own 12 and
        // 8; the additive one leaves x at 0.
        controller->Move({5.0f / 60.0f, 0.0f, 0.0f});
        volume->OnTrigger(hero);
        EXPECT_NEAR(hero->additionalVelocity.x, c.added.x, 1e-3f) << c.additive;
        EXPECT_NEAR(hero->additionalVelocity.y, c.added.y, 1e-3f);
        EXPECT_NEAR(hero->additionalVelocity.z, c.added.z, 1e-3f);
        EXPECT_EQ(hero->HeroSpeedState(), zorvik::HeroSpeedState::Explode);
        EXPECT_EQ(hero->CurrentState(), zorvik::HeroAnimationStates::Fall);
    }
    ASSERT_NE(hero->heroAudio->audioSource->clip.Get(), nullptr);
    EXPECT_EQ(hero->heroAudio->audioSource->clip->GetName(), "Hurt") << "each blast hurts the hero";
    EXPECT_TRUE(hero->heroAudio->audioSource->IsPlaying());
}

TEST_F(HeroEnvironmentTriggerTest, AnExplodeVolumeDeactivatedInItsSlowMotionGivesTheTimeBack) {
    auto* volume = Volume<zorvik::HeroExplodeTrigger>("Explode", 0.0f, [](auto&) {});
    volume->OnTrigger(hero);
    ASSERT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 0.2f);
    // No frame runs before the check, so the deactivation itself has to set the target back from
    // 0.2 to 1.
    volume->GetGameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 1.0f);
    volume->GetGameObject()->SetActive(true);
    // A second of running after the reactivation would show any leftover of the slow motion
    // changing the target again.
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(zorvik::TimeController::timeScaleTarget, 1.0f) << "undone once";
}

TEST_F(HeroEnvironmentTriggerTest, ATriggerStepFiresItsVolumesOnceTheBlockingVolumeHasFiredMore) {
    auto* blocking =
        Volume<zorvik::HeroCameraAnimationTrigger>("Blocking", 40.0f, [](auto& t) { t.triggerWhen = TriggerWhen::Custom; });
    engine::GameObject* stepObject = engine::GameObject::Create("TriggerStep");
    stepObject->SetActive(false);
    auto* step = stepObject->AddComponent<zorvik::HeroEnvironmentTriggerSequence>();
    step->blockingTrigger = blocking;
    auto* fired = stepObject->AddComponent<zorvik::HeroCameraAnimationTrigger>();
    // With Custom a contact does not fire this volume, which leaves the firing to the step.
    fired->triggerWhen = TriggerWhen::Custom;
    stepObject->SetActive(true);

    // The blocking volume and the step have both fired 0 times, and the step needs the blocking
    // count to be the higher one.
    step->StartSequence();
    RunFrame();
    EXPECT_EQ(fired->TriggeredCount(), 0) << "waits for the blocking volume";
    blocking->OnTrigger(hero);
    // No frame is run in between, so the step reacts within the blocking volume's own call.
    EXPECT_EQ(fired->TriggeredCount(), 1);
    EXPECT_EQ(step->triggerCount, 1);

    // Blocking fired twice, the step once: its next start fires at once; after a reset, again.
    blocking->OnTrigger(hero);
    RunFrames(5);
    step->ResetSequence();
    // ResetSequence has set the count to 0. Putting back 1 recreates a step that has fired once,
    // so the comparison is 2 against 1 and the start fires without waiting.
    step->triggerCount = 1;
    step->StartSequence();
    EXPECT_EQ(fired->TriggeredCount(), 2);
    step->ResetSequence();
    EXPECT_EQ(step->triggerCount, 0);
    // Now it is 2 against 0, which fires as well. The fired volume keeps its own count through the
    // step's reset and goes from 2 to 3.
    step->StartSequence();
    EXPECT_EQ(fired->TriggeredCount(), 3);
}

}  // namespace
