/*
 * Follows a hostage step from spawn to rescue or death, next to three guard steps that the test
 * ends by hand. When the last guard ends, the step frees its hostage, ends itself shortly after
 * and drops a pickup later still, while the hostage leaves after its rescue clip. StartLevel
 * builds and starts a level, and the step's events are gathered in progress, whose order the tests
 * compare. The armour drop count is static and carries over from one level to the next until
 * onLevelReset is raised.
 */
#include "levels/SequencedHostage.h"

#include <string>
#include <vector>

#include "combat/Health.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/runtime/RecycleObject.h"
#include "core/save/StatCounter.h"
#include "enemies/Hostage.h"
#include "enemies/HostagePickups.h"
#include "enemies/Pickup.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "support/HeroDressing.h"

namespace {

using zorvik::Hostage;
using zorvik::LevelSequence;
using zorvik::SequencedHostage;
using Progression = SequencedHostage::ProgressionEvent;

constexpr float kRescueClip = 2.0f;

// An enemy step stands in for its enemy: it runs until the test ends it.
class GuardStep : public LevelSequence {
public:
    GuardStep() { onSequenceStart.Add(this, &GuardStep::OnStart); }
    // The subscription is bound to this, so a copy has to register itself.
    GuardStep(const GuardStep& other) : LevelSequence(other) { onSequenceStart.Add(this, &GuardStep::OnStart); }

private:
    void OnStart(LevelSequence*) {}
};

// A level whose root runs three enemy steps (ended by the test) and a hostage step at once; a hero
// without his helmet; the hostage template with a bonus and an armour pickup.
class SequencedHostageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Layers::SetName(9, "Disabled");
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        armour = heroObject->AddComponent<zorvik::HeroArmourController>();
        testing_support::DressInKevlarAndHelmet(*heroObject->AddComponent<zorvik::Hero>(), *armour);
        // Level 2 leaves the helmet off, which makes an armour pickup useful; level 3 further down
        // puts it on and turns the drop to the bonus pickups.
        armour->SetArmourLevel(2);
        bonus = PickupTemplate("BonusPickup");
        armourPickup = PickupTemplate("ArmourPickup");
        hostageTemplate = HostageTemplate("Hostage", true);
        // A chance of 1 takes luck out of the armour drop, and a cap of 1 makes the second hostage
        // fall back to a bonus.
        zorvik::GameModeController::storyModeDefinition.hostageArmourDropChance = 1.0f;
        zorvik::GameModeController::storyModeDefinition.maxHostageArmourPerLevel = 1.0f;
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) { objectives.push_back(id); });
    }

    static zorvik::Pickup* PickupTemplate(const std::string& name) {
        return engine::Templates::Build(name, [](engine::GameObject& root) {
                   auto* recycler = root.AddComponent<zorvik::RecycleObject>();
                   recycler->recycleWhen = zorvik::RecycleWhen::Custom;
                   root.AddComponent<zorvik::Pickup>()->recycler = recycler;
               })->GetComponent<zorvik::Pickup>();
    }

    Hostage* HostageTemplate(const std::string& name, bool withBonus) {
        return engine::Templates::Build(name, [&](engine::GameObject& root) {
                   auto* health = root.AddComponent<zorvik::Health>();
                   // With 10 health, one shot of 50 kills a hostage that has not been rescued.
                   health->MaxHealth(10.0f);
                   engine::GameObject* bodyObject = engine::GameObject::Create("Body");
                   bodyObject->GetTransform()->SetParent(root.GetTransform(), false);
                   bodyObject->AddComponent<engine::BoxCollider>();
                   auto* shootable = bodyObject->AddComponent<zorvik::Shootable>();
                   shootable->Health = health;
                   auto* rigid = bodyObject->AddComponent<engine::Rigidbody>();
                   auto* pickups = root.AddComponent<zorvik::HostagePickups>();
                   if (withBonus) pickups->bonusPickups.emplace_back(bonus);
                   pickups->armourPickup = armourPickup;
                   auto* hostage = root.AddComponent<Hostage>();
                   hostage->health = health;
                   hostage->shootables.emplace_back(shootable);
                   hostage->body = rigid;
                   hostage->hostagePickups = pickups;
                   hostage->defaultParameters.rescuedAniamtion = engine::AnimationClip::Create("Rescued", kRescueClip);
               })->GetComponent<Hostage>();
    }

    // The level: its root, three enemy steps and the hostage step, all started.
    SequencedHostage* StartLevel(Hostage* withTemplate) {
        engine::GameObject* level = engine::GameObject::Create("Level");
        // The level is inactive while its steps are added, so the template and the listener are in
        // place before anything starts.
        level->SetActive(false);
        root = level->AddComponent<LevelSequence>();
        // Run one after another, the hostage step would wait for the guards instead of spawning
        // beside them.
        root->subSequenceExecution = zorvik::SubSequenceExecution::Simultaneous;
        enemies.clear();
        for (int i = 0; i < 3; ++i) enemies.push_back(Child(*level, "Enemy" + std::to_string(i))->AddComponent<GuardStep>());
        auto* step = Child(*level, "Hostage")->AddComponent<SequencedHostage>();
        step->spawnParameters.hostageTemplate = withTemplate;
        // Registered before the start, or OnSpawned would be missed.
        step->onProgress.Add(level, [this](Progression p) { progress.push_back(p); });
        level->SetActive(true);
        root->StartSequence();
        RunSeconds(0.2, 0.05f);
        return step;
    }
    static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->GetTransform()->SetParent(parent.GetTransform(), false);
        return child;
    }
    // Pickups now in play: those the pool has handed out or holds, less those waiting in it. With
    // 3 allocated and 2 available, 1 is active.
    static int Active(const zorvik::Pickup* pickupTemplate) {
        return zorvik::ObjectPoolManager::GetAllocatedCount(pickupTemplate->GetGameObject()) -
               zorvik::ObjectPoolManager::GetAvailableCount(pickupTemplate->GetGameObject());
    }
    static float Stat(zorvik::StatID id) { return zorvik::StatCounter::GetStatCounter(id)->FloatValue(); }

    zorvik::HeroArmourController* armour = nullptr;
    zorvik::Pickup* bonus = nullptr;
    zorvik::Pickup* armourPickup = nullptr;
    Hostage* hostageTemplate = nullptr;
    LevelSequence* root = nullptr;
    std::vector<LevelSequence*> enemies;
    std::vector<Progression> progress;
    std::vector<std::string> objectives;
};

TEST_F(SequencedHostageTest, TheLastGuardEndingFreesTheHostageWhichDropsArmourOnceALevel) {
    SequencedHostage* step = StartLevel(hostageTemplate);
    ASSERT_NE(step->instance, nullptr);
    EXPECT_EQ(progress, std::vector<Progression>{Progression::OnSpawned});
    EXPECT_FLOAT_EQ(Stat(zorvik::StatID::LevelHostages), 1.0f);
    enemies[0]->EndSequence();
    enemies[1]->EndSequence();
    // A frame passes before each check because the step has to notice that its guards have ended.
    RunFrame();
    EXPECT_FALSE(step->rescued);
    enemies[2]->EndSequence();
    RunFrame();
    EXPECT_TRUE(step->rescued);
    EXPECT_TRUE(step->instance->IsRescued());
    EXPECT_FLOAT_EQ(Stat(zorvik::StatID::LevelRescuedHostages), 1.0f);
    EXPECT_EQ(progress, (std::vector<Progression>{Progression::OnSpawned, Progression::OnRescue,
                                                  Progression::OnRescueOrKilled}));
    // The runs add up from the rescue: 0.25 s is short of the 0.3 s end, 0.35 s is past it, and
    // 1.05 s is past the drop at 1 s.
    RunSeconds(0.25, 0.05f);
    EXPECT_FALSE(step->Ended());
    RunSeconds(0.1, 0.05f);
    EXPECT_TRUE(step->Ended()) << "0.3 s after the rescue";
    RunSeconds(0.7, 0.05f);
    EXPECT_EQ(Active(armourPickup), 1) << "1 s after the rescue, armour while the helmet is off";
    EXPECT_EQ(SequencedHostage::levelArmourDropCount, 1);

    // The hostage leaves after its rescue clip, taking hits without dying on the way.
    zorvik::ImpactInfo shot = zorvik::ImpactInfo::GetDefault();
    shot.weaponProjectileInfo.damage = 50.0f;
    // The same 50 damage kills an unrescued hostage, so surviving it shows that the rescue
    // protects him.
    step->instance->shootables.front()->Impact(shot);
    EXPECT_TRUE(step->instance->IsAlive());
    // 1.05 s have passed since the rescue and 1.1 s more make 2.15 s, just beyond the 2 s clip.
    RunSeconds(kRescueClip - 0.9, 0.05f);
    EXPECT_EQ(step->instance, nullptr) << "back in its pool";
    EXPECT_EQ(progress.back(), Progression::OnDisabled);

    // No reset is raised between the two levels, so the drop count is still 1 and equals the cap.
    SequencedHostage* second = StartLevel(hostageTemplate);
    for (LevelSequence* enemy : enemies) enemy->EndSequence();
    RunSeconds(1.2, 0.05f);
    EXPECT_TRUE(second->rescued);
    EXPECT_EQ(Active(bonus), 1) << "the armour cap of the level is reached";
    zorvik::LevelController::onLevelReset.Raise();
    EXPECT_EQ(SequencedHostage::levelArmourDropCount, 0);
}

TEST_F(SequencedHostageTest, AHostageShotBeforeItsGuardsDieDropsNothing) {
    SequencedHostage* step = StartLevel(hostageTemplate);
    // Drops the OnSpawned event so that the list below holds only what the shot causes.
    progress.clear();
    zorvik::ImpactInfo shot = zorvik::ImpactInfo::GetDefault();
    shot.weaponProjectileInfo.damage = 50.0f;
    step->instance->shootables.front()->Impact(shot);
    // No frame runs between the hit and this check, so the events must be raised during Impact
    // itself.
    EXPECT_EQ(progress, (std::vector<Progression>{Progression::OnKilled, Progression::OnRescueOrKilled,
                                                  Progression::OnPickupExpiredOrCollectedOrHostageKilled}));
    EXPECT_EQ(objectives, std::vector<std::string>{"HostageDeath"});
    EXPECT_FLOAT_EQ(Stat(zorvik::StatID::LevelHostageKills), 1.0f);
    EXPECT_FALSE(step->instance->body->IsKinematic()) << "a ragdoll";
    // Ending the guards would normally free the hostage; a dead one must stay unrescued and drop
    // nothing.
    for (LevelSequence* enemy : enemies) enemy->EndSequence();
    RunSeconds(3.0, 0.05f);
    EXPECT_FALSE(step->rescued);
    EXPECT_EQ(Active(bonus) + Active(armourPickup), 0);
    EXPECT_EQ(step->instance, nullptr) << "the body is reclaimed 2 s after death";
}

TEST_F(SequencedHostageTest, BadTemplatesLogAndTheStepStillProgresses) {
    Hostage* noBonus = HostageTemplate("HostageWithoutBonus", false);
    SequencedHostage* step = StartLevel(noBonus);
    // Set after the spawn but before the guards end, so the drop has to go by the armour at that
    // later time. A full set rules out the armour pickup, and this template has no bonus to offer
    // instead.
    armour->SetArmourLevel(3);
    for (LevelSequence* enemy : enemies) enemy->EndSequence();
    RunSeconds(1.2, 0.05f);
    EXPECT_TRUE(Logged("no bonus pickups", engine::LogLevel::Error));
    // The closing pickup event is still raised when nothing could be dropped, so a listener
    // waiting for it is not left hanging.
    EXPECT_EQ(progress.back(), Progression::OnPickupExpiredOrCollectedOrHostageKilled);
    EXPECT_TRUE(step->Ended());

    progress.clear();
    SequencedHostage* empty = StartLevel(nullptr);
    EXPECT_EQ(empty->instance, nullptr);
    // The first level still reports into the same list. Its hostage leaves 2 s after the rescue
    // and only 1.2 + 0.2 = 1.4 s have passed, so this OnDisabled comes from the empty step.
    EXPECT_EQ(progress, std::vector<Progression>{Progression::OnDisabled});
    RunSeconds(0.4, 0.05f);
    // The guards of this level are still running, so the step ends without waiting for them.
    EXPECT_TRUE(empty->Ended()) << "a step with no hostage does not hold its parent";
}

}  // namespace
