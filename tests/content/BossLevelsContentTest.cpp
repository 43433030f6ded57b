// The bosses in their worlds' boss levels and the heavier enemies in the missions, loaded as the
// game loads them: each boss's parts, clips and steps are wired by the level file, the fight starts
// with the level, and every such enemy template spawns whole.
#include <string>
#include <vector>

#include "audiofx/AttachedEffect.h"
#include "audiofx/SoundEffectDefinition.h"
#include "combat/Health.h"
#include "combat/Shootable.h"
#include "core/util/CameraExtensions.h"
#include "core/startup/InitialisationController.h"
#include "enemies/AttackHelicopter.h"
#include "enemies/BossBear.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBike.h"
#include "enemies/EnemyZodiac.h"
#include "enemies/HijackedRidingNinja.h"
#include "enemies/JetpackHenchman.h"
#include "enemies/Tank.h"
#include "enemies/Tankasaurus.h"
#include "enemies/TrainBoss.h"
#include "enemies/EnemyBulletLauncher.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "hero/HeroCamera.h"
#include "levels/SequencedBoss.h"
#include "levels/SequencedEnemy.h"
#include "levels/SequencedTargetObject.h"
#include "levels/SequencedTrainBoss.h"
#include "support/EngineTest.h"

namespace {

// Puts boss levels and heavy-enemy templates in front of assertions that read the resulting object
// graph, without playing a fight. The three boss tests go through Load, which leaves the named
// level as the active scene after a few frames, and then pick out the boss and its mission steps
// with Only. The template test loads no level and asks the template store directly. The log is
// state shared by both routes, so it is cleared before each load or lookup, and an error found
// afterwards belongs to what was just loaded.
class BossLevelsContentTest : public testing_support::EngineTest {
protected:
    // The base set-up runs first. The echo level one above Error keeps even errors off the
    // console, while Logged can still find them. The post-loading flag is static and has to be set
    // before a test loads its level.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
        zorvik::InitialisationController::postLoadingCalled = true;
    }

    // Must return void, because the fatal assertion inside returns from the function. Such a
    // failure ends Load and not the calling test, so callers still check each pointer they fetch.
    static void Load(const std::string& name) {
        engine::Log::Clear();
        engine::SceneManager::LoadScene(name);
        // Nothing is read straight after LoadScene: the objects get three frames to wire
        // themselves, and the scene name is compared after those frames.
        RunFrames(3);
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->GetName(), name);
        EXPECT_FALSE(Logged(".json: $", engine::LogLevel::Error)) << "a fault in the level file";
    }

    // Returns null both when no object of the type exists and when there are several: two bears
    // give a size of 2 and therefore null. A non-null result thus proves there is exactly one.
    template <class T>
    static T* Only() {
        const auto found = engine::GameObject::FindObjectsOfType<T>(true);
        return found.size() == 1 ? found.front() : nullptr;
    }
};

TEST_F(BossLevelsContentTest, TheOceanBossIsTheBearMechAndItsStepActivatesIt) {
    Load("OceanBoss01");
    zorvik::BossBear* bear = Only<zorvik::BossBear>();
    zorvik::SequencedBoss* step = Only<zorvik::SequencedBoss>();
    ASSERT_NE(bear, nullptr);
    ASSERT_NE(step, nullptr);
    // Compares addresses, so the step has to drive the very bear in this scene, not another
    // instance or a template.
    EXPECT_EQ(step->boss.Get(), bear);
    EXPECT_EQ(bear->punchingArms.size(), 2u);
    EXPECT_EQ(bear->turrets.size(), 2u);
    // Fatal because the lines below index states 0 to 3.
    ASSERT_EQ(step->attackState.size(), 4u);
    // The level's states need the bear's own parts, and name its own clips.
    EXPECT_EQ(step->attackState[0].healths.front().Get(), bear->punchingArms[0].Get());
    EXPECT_EQ(step->attackState[1].healths.front().Get(), bear->punchingArms[1].Get());
    // The third state is checked by count alone: two healths, as many as the bear has turrets.
    // Which healths they are is not compared.
    EXPECT_EQ(step->attackState[2].healths.size(), 2u);
    EXPECT_EQ(step->attackState[3].healths.front().Get(), bear->beamWeapons[0].Get());
    ASSERT_NE(step->attackState[0].animation.Get(), nullptr);
    EXPECT_EQ(step->attackState[0].animation->GetName(), "BearPunchLeft");
    EXPECT_TRUE(step->IsAlive());
    EXPECT_FALSE(bear->BossActivated) << "the fight waits for its place in the mission";
    // Every part can be aimed at from where the level starts, and none can be hurt before the fight.
    const zorvik::HeroCamera* rig = zorvik::HeroCamera::Instance();
    ASSERT_TRUE(rig && rig->aimCamera);
    std::vector<zorvik::Shootable*> parts = bear->GetGameObject()->GetComponentsInChildren<zorvik::Shootable>(true);
    // Five agrees with the two arms, the two turrets and the beam weapon that the attack states
    // wait for. A part added to the bear changes this number.
    EXPECT_EQ(parts.size(), 5u);
    for (const zorvik::Shootable* part : parts) {
        SCOPED_TRACE(part->GetGameObject()->GetName());
        EXPECT_TRUE(zorvik::CameraExtensions::WorldPointInViewport(rig->aimCamera.Get(), part->TargetingPosition()));
        // Being fatal, this ends the test at the first part without a Health, before the next line
        // dereferences it; the trace above names that part.
        ASSERT_NE(part->Health.Get(), nullptr);
        EXPECT_TRUE(part->Health->Invincible);
    }
}

// Reads the wiring as it stands three frames after the load; no step is run and no turret is
// spawned here.
TEST_F(BossLevelsContentTest, TheJungleBossCarriesTheTurretsItsStepsSpawnUntilItFalls) {
    Load("JungleBoss01");
    zorvik::Tankasaurus* boss = Only<zorvik::Tankasaurus>();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->turrets.size(), 2u);
    // The size check alone would pass with two empty references, so each slot is tested too.
    for (const auto& turret : boss->turrets) EXPECT_NE(turret.Get(), nullptr);
    ASSERT_NE(boss->health.Get(), nullptr);
    zorvik::SequencedTargetObject* target = Only<zorvik::SequencedTargetObject>();
    ASSERT_NE(target, nullptr);
    // The mission step and the boss share one Health object, so the damage that brings the boss
    // down is the damage the step sees.
    EXPECT_EQ(target->targetObject.Get(), boss->health.Get());
    // Its body can be aimed at from where the level starts, and cannot be hurt before its fight.
    const zorvik::HeroCamera* rig = zorvik::HeroCamera::Instance();
    ASSERT_TRUE(rig && rig->aimCamera);
    // The Shootable is looked up on the object that carries the Health, so a level that puts them
    // on different objects fails here.
    const zorvik::Shootable* body = boss->health->GetGameObject()->GetComponent<zorvik::Shootable>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(
        zorvik::CameraExtensions::WorldPointInViewport(rig->aimCamera.Get(), body->TargetingPosition()));
    EXPECT_TRUE(boss->health->Invincible);
}

TEST_F(BossLevelsContentTest, TheAlpineBossIsTheTrainWithAnArmouredReactorAndItsPhases) {
    Load("AlpineRailBoss01");
    zorvik::TrainBoss* train = Only<zorvik::TrainBoss>();
    ASSERT_NE(train, nullptr);
    ASSERT_NE(train->reactorHealth.Get(), nullptr);
    EXPECT_FLOAT_EQ(train->reactorFinalHealth, 15.0f) << "read from the reactor set up before the boss";
    // Together with the line above this pins an order. The reactor's own 15 has to be copied into
    // reactorFinalHealth before the current health is replaced by the armoured value; the other
    // way round, the 15 would be lost.
    EXPECT_FLOAT_EQ(train->reactorHealth->CurrentHealth(), zorvik::TrainBoss::ArmouredReactorHealth);
    EXPECT_NE(train->launcher1.Get(), nullptr);
    EXPECT_NE(train->launcher2.Get(), nullptr);
    const auto phases = engine::GameObject::FindObjectsOfType<zorvik::SequencedTrainBoss>(true);
    // A lower bound, so a level may gain phases without breaking the test.
    EXPECT_GE(phases.size(), 4u);
    // The train is known to be non-null by now, so a phase whose boss reference was left unset
    // fails as well.
    for (const zorvik::SequencedTrainBoss* phase : phases) EXPECT_EQ(phase->boss.Get(), train);
}

TEST_F(BossLevelsContentTest, EveryHeavyEnemyTemplateSpawnsWhole) {
    // The check is a plain function pointer, so the lambdas in the table must not capture
    // anything.
    struct Case {
        const char* templateName;
        bool (*wired)(engine::GameObject&);
    };
    // Each check tests the component before its references, and the && chain stops at the first
    // null. A template lacking the component therefore yields false instead of a crash.
    const Case cases[] = {
        {"Tank", [](engine::GameObject& go) {
             const auto* tank = go.GetComponent<zorvik::Tank>();
             return tank && tank->bodyRigidbody && tank->turretRigidbody && tank->tankEngineSound && tank->tankTracksSound;
         }},
        {"AttackHelicopter", [](engine::GameObject& go) {
             const auto* helicopter = go.GetComponent<zorvik::AttackHelicopter>();
             return helicopter && helicopter->health && helicopter->Rigidbody && helicopter->engineFireEffect;
         }},
        {"JetpackHenchman", [](engine::GameObject& go) {
             const auto* jetpack = go.GetComponent<zorvik::JetpackHenchman>();
             return jetpack && jetpack->jetpackLoop && jetpack->enemy && jetpack->explosionEffect;
         }},
        {"EnemyBike", [](engine::GameObject& go) {
             const auto* bike = go.GetComponent<zorvik::EnemyBike>();
             // The rider is tested before its parameters are read, and those must name the enemy
             // template that will sit on the bike.
             return bike && bike->rider && bike->rider->enemyParameters.enemyTemplate && bike->throttleSound;
         }},
        {"EnemyZodiac", [](engine::GameObject& go) {
             const auto* boat = go.GetComponent<zorvik::EnemyZodiac>();
             // The boat needs exactly three rider entries; two or four fail.
             return boat && boat->riders.size() == 3 && boat->throttleSource;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        engine::Log::Clear();
        engine::GameObject* original = engine::Templates::Get(c.templateName);
        // Fatal because the checks below dereference the template, and the wired function takes it
        // by reference.
        ASSERT_NE(original, nullptr);
        EXPECT_NE(original->GetComponent<zorvik::Enemy>(), nullptr);
        EXPECT_TRUE(c.wired(*original));
        // A wider search than the one in Load: an error that mentions a .json file in any form
        // fails the case.
        EXPECT_FALSE(Logged(".json", engine::LogLevel::Error)) << "a fault in the tuning file";
    }
    // Stands outside the table, so it is checked for its own component and not for an Enemy or for
    // logged errors.
    engine::GameObject* rider = engine::Templates::Get("HijackedRider");
    ASSERT_NE(rider, nullptr);
    EXPECT_NE(rider->GetComponent<zorvik::HijackedRidingNinja>(), nullptr);
}

}  // namespace
