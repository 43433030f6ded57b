// The shipped vehicles: the motorcycle and the armoured car templates hold their parts, and the
// Ocean mission with the bike ride puts the hero on the bike, rides it and throws him off on the
// way to its end, played by the soak's own taps.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audiofx/EngineAudio.h"
#include "audiofx/SharedParticleEmitter.h"
#include "combat/Health.h"
#include "combat/Shootable.h"
#include "combat/Weapon.h"
#include "core/runtime/GlobalSettings.h"
#include "core/startup/DebugTarloZorvik.h"
#include "debug/DebugSoakTest.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/Motorcycle.h"
#include "hero/VehicalSpringPhysics.h"
#include "hero/Wheel.h"
#include "hero/WheelUVs.h"
#include "levels/GameModeController.h"
#include "levels/HeroMovementStateTrigger.h"
#include "levels/LevelController.h"
#include "levels/LevelSequence.h"
#include "levels/SequencedEnemy.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"

namespace {

// The fixture adds one step to the engine's test base: getting from the running game into a named
// level. The first test only reads templates, so it runs no frames. The second boots the game,
// lets the soak play Ocean05, and gathers its evidence while the ride lasts, through callbacks and
// values sampled after every frame. The expectations come after the run, because most of what they
// ask about is over by then.
class VehicleContentTest : public testing_support::EngineTest {
protected:
    // Selects the level first, because the transition goes to whichever level is current. It then
    // runs up to 1200 frames and returns false if the level isn't up by then, so the caller has to
    // assert the result.
    static bool EnterLevel(const std::string& name) {
        zorvik::LevelController::SetSelectedLevelByName(name);
        zorvik::GameModeController::TransitionToCurrentLevel("");
        for (int frame = 0; frame < 1200; ++frame) {
            RunFrame();
            const engine::Scene* scene = engine::SceneManager::GetActiveScene();
            // The conditions must hold in the same frame: the scene's name alone says nothing
            // about the hero or the HUD, and the caller uses the hero straight away.
            if (scene && scene->GetName() == name && zorvik::Hero::GetHero() &&
                testing_support::TopMenuName().starts_with("HUD"))
                return true;
        }
        return false;
    }
};

// ASSERT guards pointers that later lines dereference, while EXPECT lets the remaining parts be
// checked after a miss.
TEST_F(VehicleContentTest, TheMotorcycleTemplateCarriesItsRideParts) {
    engine::GameObject* root = engine::Templates::Get("Motorcycle");
    ASSERT_NE(root, nullptr);
    const auto* bike = root->GetComponent<zorvik::Motorcycle>();
    ASSERT_NE(bike, nullptr);
    ASSERT_NE(bike->body.Get(), nullptr);
    // This is the state before the ride; the ride test expects the opposite once the bike has
    // crashed.
    EXPECT_TRUE(bike->body->IsKinematic());
    EXPECT_EQ(bike->body->GetTransform()->GetParent(), root->GetTransform())
        << "the respawn parks the body under the bike";
    EXPECT_NE(bike->bodyCollider.Get(), nullptr);
    ASSERT_NE(bike->animator.Get(), nullptr);
    ASSERT_NE(bike->heroMovementTrigger.Get(), nullptr);
    EXPECT_EQ(bike->heroMovementTrigger->triggerWhen, zorvik::TriggerWhen::Never);
    EXPECT_FALSE(bike->heroMovementTrigger->canBeExhusted);
    // The seat: the ride test compares the transform the hero is attached to with this node.
    EXPECT_NE(bike->heroMovementTrigger->optionalAttachNode.Get(), nullptr);
    EXPECT_GT(bike->heroMountAnimation->GetLength(), 0.1f);
    EXPECT_GT(bike->dismountAnimation->GetLength(), 0.1f);
    EXPECT_NE(bike->mountedWeapon.Get(), nullptr);
    for (const auto* emitter : {bike->frontEmitter.Get(), bike->backEmitter.Get(), bike->idleEmitter.Get()}) {
        ASSERT_NE(emitter, nullptr);
        EXPECT_NE(emitter->particleSystemTemplate.Get(), nullptr);
    }
    EXPECT_NE(bike->crashEffect.Get(), nullptr);
    EXPECT_NE(bike->explosionEffect.Get(), nullptr);
    ASSERT_NE(bike->engineAudio.Get(), nullptr);
    EXPECT_NE(bike->engineAudio->engineStart.Get(), nullptr);
    EXPECT_NE(bike->engineAudio->engineThrottle.Get(), nullptr);
    ASSERT_NE(bike->vehicalSpringPhysics.Get(), nullptr);
    // Both must refer to one EngineAudio object, not merely have one set.
    EXPECT_EQ(bike->vehicalSpringPhysics->engineAudio.Get(), bike->engineAudio.Get());
    EXPECT_EQ(root->GetComponentsInChildren<zorvik::Wheel>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<zorvik::WheelUVs>().size(), 1u);

    engine::GameObject* car = engine::Templates::Get("ArmouredCar");
    ASSERT_NE(car, nullptr);
    const auto* spring = car->GetComponent<zorvik::VehicalSpringPhysics>();
    ASSERT_NE(spring, nullptr);
    EXPECT_NE(spring->health.Get(), nullptr);
    EXPECT_NE(spring->engineAudio.Get(), nullptr);
    // Compares addresses: what the Shootable refers to and what the springs refer to must be the
    // same Health.
    EXPECT_EQ(car->GetComponent<zorvik::Shootable>()->Health.Get(), spring->health.Get());
}

TEST_F(VehicleContentTest, TheSoakRidesTheOceanBikeFromItsMountToItsDismountAndOnToTheEnd) {
    engine::Log::SetEchoLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    // Set before the boot and the soak, since the soak runs only in debug mode.
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(EnterLevel("Ocean05"));
    std::vector<std::string> events;
    int shotsFromTheBike = 0;
    zorvik::Objective::onObjectEvent.Add(nullptr, [&events, &shotsFromTheBike](const std::string& id, float) {
        // A shot counts only while the hero's current weapon is the bike's mounted one, so shots
        // fired on foot leave the count alone.
        if (id == "ShotFired" &&
            zorvik::Hero::GetHero()->Weapon() ==
                engine::GameObject::FindObjectsOfType<zorvik::Motorcycle>().front()->mountedWeapon.Get())
            ++shotsFromTheBike;
        // Other ids are dropped, so the list can be compared whole with the expected order at the
        // end.
        if (id == "RideVehicle" || id == "RideBikeOcean" || id == "CrashVehicle") events.push_back(id);
    });
    bool ended = false;
    zorvik::LevelController::onLevelComplete.Add(nullptr, [&ended] { ended = true; });
    zorvik::Hero* hero = zorvik::Hero::GetHero();
    // The loop below ends only on completion or at its frame cap; it has no branch for a fallen
    // hero.
    hero->ArmourController->Invincible(true);
    auto* bike = engine::GameObject::FindObjectsOfType<zorvik::Motorcycle>().front();
    zorvik::DebugSoakTest::StartGameplaySoak(false);
    // The fights before the ride are another stretch of the mission: the game's debug entry ends
    // each as it starts (the run ends itself), and the level's own nodes walk the hero to the bike.
    std::vector<engine::Ref<zorvik::LevelSequence>> before;
    for (zorvik::LevelSequence* node : engine::GameObject::FindObjectsOfType<zorvik::LevelSequence>(true))
        for (const char* name : {"CoverWave1", "CoverWave2", "MissileLesson", "DangerWave", "RandomWave", "LastStand"})
            if (node->GetGameObject()->GetName() == name) before.emplace_back(node);
    // Counts kills reported by the steps whose object name starts with "Biker"; the hooks go on
    // before the first frame of the soak.
    int ridersShot = 0;
    for (zorvik::SequencedEnemy* step : engine::GameObject::FindObjectsOfType<zorvik::SequencedEnemy>(true))
        if (step->GetGameObject()->GetName().starts_with("Biker"))
            step->onEnemyKilled.Add(nullptr, [&ridersShot](zorvik::Enemy*) { ++ridersShot; });
    // These three remember what was seen during the ride. Reading the bike after the loop would
    // not do, as it has no rider by then.
    bool rodeOnTheSeat = false;
    bool engineRan = false;
    float fastestScroll = 0.0f;
    // At most 36,000 frames, which is ten minutes at sixty a second; completion ends the loop
    // sooner.
    for (int frame = 0; frame < 600 * 60 && !ended; ++frame) {
        RunFrame();
        for (engine::Ref<zorvik::LevelSequence>& node : before)
            if (node && node->Running()) {
                // Ending waits until the node runs, and the reset after it means a node is ended
                // once at most, even if it were to start again.
                node->ForceEndSequence();
                node.Reset();
            }
        if (bike->Rider() == hero &&
            hero->AttachedToTransform() == bike->heroMovementTrigger->optionalAttachNode.Get())
            rodeOnTheSeat = true;
        engineRan = engineRan || bike->engineAudio->engineRunning;
        // The scroll runs towards negative x, so the fastest is the minimum: samples of 0, -3, -8
        // and 0 leave -8.
        fastestScroll = std::min(fastestScroll, zorvik::GlobalSettings::GlobalMovement.x);
    }
    // Gathered before the soak stops, so that a run that hits the frame cap names the sequences it
    // was waiting in.
    std::string stuck;
    for (zorvik::LevelSequence* node : engine::GameObject::FindObjectsOfType<zorvik::LevelSequence>(true))
        if (node->Running()) stuck += " " + node->GetGameObject()->GetName();
    zorvik::DebugSoakTest::StopSoak();
    // The callbacks hold references to this function's locals and the events are static, so they
    // must be emptied before the test returns. Clear drops every listener, not just the ones added
    // here.
    zorvik::Objective::onObjectEvent.Clear();
    zorvik::LevelController::onLevelComplete.Clear();
    EXPECT_TRUE(ended) << "still running:" << stuck << " hero at " << hero->GetTransform()->GetPosition().x;
    EXPECT_TRUE(rodeOnTheSeat);
    EXPECT_TRUE(engineRan);
    EXPECT_EQ(ridersShot, 3) << "the riders fall to the bike's gun";
    EXPECT_GT(shotsFromTheBike, 0);
    // The minimum also catches overshoot: a single frame at -8.5 would fail this.
    EXPECT_NEAR(fastestScroll, -8.0f, 0.01f) << "the sea scrolls past the ride";
    EXPECT_EQ(zorvik::GlobalSettings::GlobalMovement, engine::Vector3::Zero()) << "and calms after it";
    // Checks order and number together; a second crash event would fail as surely as a missing
    // one.
    EXPECT_EQ(events, (std::vector<std::string>{"RideVehicle", "RideBikeOcean", "CrashVehicle"}));
    EXPECT_EQ(bike->Rider(), nullptr);
    EXPECT_FALSE(bike->body->IsKinematic()) << "thrown aside by its crash";
}

}  // namespace
