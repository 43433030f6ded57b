/*
 * Provides the scene for kill award tests: a fixture that spawns enemies, lands hits on them and
 * logs the callouts and objective events that result. A test spawns enemies, passes its hits to
 * InFrame so that they land inside a frame's update, and then steps further frames, because a
 * callout may appear later than the kill that earned it. Callouts are picked up only by Step,
 * which looks for new ones after each frame, whereas objective events arrive through a
 * subscription as they are raised. Both logs belong to the fixture and start empty for each test.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "enemies/EnemyAwards.h"
#include "enemies/EnemyRig.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "missions/ComboCounter.h"
#include "missions/Objective.h"
#include "missions/ScoreCounter.h"
#include "screens/Callout.h"
#include "screens/CalloutManager.h"

namespace awards_rig {

// Runs what a test queues inside the next frame's per-frame step, where hits land in play.
class FrameActions : public engine::Behaviour {
public:
    void Update() override {
        std::vector<std::function<void()>> now;
        // The queue is emptied before anything runs, so an action may queue another without
        // disturbing the loop; the new one runs in the next frame.
        now.swap(queued);
        for (auto& action : now) action();
    }
    std::vector<std::function<void()>> queued;
};

// The position is the one found when the callout was first seen, so later movement does not change
// it.
struct Shown {
    std::string name;
    engine::Vector3 position;
    int64_t frame = 0;
};

struct Shot {
    zorvik::ImpactType type = zorvik::ImpactType::Bullet;
    zorvik::WeaponId weapon = zorvik::WeaponId::Pistol;
    // Minus one stands for a shot that belongs to no spray; kills from such shots do not take part
    // in spray chains.
    int32_t spray = -1;
    int32_t round = 0;
    int32_t depth = 0;
    float damage = 10.0f;
};

// Enemies with kill awards under a callout registry of named test callouts; every callout that
// shows up is recorded with its frame and position, and every objective event with its value.
class AwardsTest : public enemy_rig::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        engine::GameObject::Create("HUD")->AddComponent<zorvik::ScoreCounter>();
        engine::GameObject::Create("Combo")->AddComponent<zorvik::ComboCounter>();
        actions = engine::GameObject::Create("Actions")->AddComponent<FrameActions>();
        registry = engine::GameObject::Create("Callouts")->AddComponent<zorvik::CalloutManager>();
        // Each entry gives a name, a priority and a multiplier addition. Every table and award
        // uses names of its own, so a recorded name tells which rule fired.
        registry->multiKill = Table({{"Multi2", 2, 1}, {"Multi3", 3, 2}});
        registry->powerShot = Table({{"Power1", 2, 1}, {"Power2", 3, 2}});
        registry->chainKill = Table({{"Chain1", 2, 1}, {"Chain2", 2, 1}});
        registry->headshotStreak = Table({{"Streak1", 2, 1}});
        registry->rapidKill = Table({{"Rapid1", 1, 0}, {"Rapid2", 1, 0}, {"Rapid3", 1, 0}});
        registry->quickDraw = Award("QuickDraw", 1, 0);
        registry->juggle = Award("Juggle", 1, 0);
        registry->pinned = Award("Pinned", 1, 0);
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float value) {
            events.emplace_back(id, value);
        });
        awardedTemplate = Template("AwardedHenchman", [](zorvik::Enemy& enemy) {
            engine::GameObject* head = engine::GameObject::Create("Head");
            // Parented to the rigidbody and not to the enemy's root, so the head follows the body
            // when physics moves it.
            head->GetTransform()->SetParent(enemy.Rigidbody->GetTransform(), false);
            head->GetTransform()->SetLocalPosition({0.0f, 1.2f, 0.0f});
            auto* skull = head->AddComponent<engine::SphereCollider>();
            skull->SetRadius(0.3f);
            auto* zone = head->AddComponent<zorvik::Shootable>();
            zone->Collider = skull;
            // The head shares the enemy's one health, so damage to either zone counts towards the
            // same death.
            zone->Health = enemy.health;
            zone->victomType = zorvik::VictomType::EnemyHead;
            // Appended behind the body zone, which is how the head comes to be index 1 in Hit.
            enemy.shootables.emplace_back(zone);
            auto* awards = enemy.GetGameObject()->AddComponent<zorvik::EnemyAwards>();
            awards->enemy = &enemy;
            awards->health = enemy.health;
            awards->awardSpawnOffset = {0.0f, 2.0f, 0.0f};
        });
        // Gives everything created above one frame before the test body starts.
        RunFrame();
    }

    struct Entry {
        const char* name;
        int priority;
        int multiplier;
    };
    // Builds a template and not a visible callout. Its name carries over to the callouts made from
    // it, which is what the tests compare.
    static engine::GameObject* Award(const char* name, int priority, int multiplier) {
        return engine::Templates::Build(name, [&](engine::GameObject& root) {
            auto* callout = root.AddComponent<zorvik::Callout>();
            callout->priority = priority;
            callout->multiplierAddition = multiplier;
        });
    }
    static zorvik::CalloutManager::Templates Table(std::initializer_list<Entry> entries) {
        zorvik::CalloutManager::Templates table;
        // Keeps the order of the entries, which matters because the awards choose by position in
        // the table.
        for (const Entry& entry : entries) table.emplace_back(Award(entry.name, entry.priority, entry.multiplier));
        return table;
    }

    // A begun henchman with awards standing at x.
    zorvik::Enemy* Spawn(float x, bool ignoreRapidKill = false) {
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        spot->GetTransform()->SetPosition({x, 0.0f, 0.0f});
        zorvik::EnemySpawnParameters request = Request(awardedTemplate, spot->GetTransform());
        request.ignoreRapidKill = ignoreRapidKill;
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        // Spawning alone is not enough; callers get an enemy that has already begun.
        enemy->Begin();
        return enemy;
    }

    // One hit on a zone of the enemy (0 body, 1 head), with the shot record the weapon would make.
    static zorvik::ImpactResult Hit(zorvik::Enemy* enemy, const Shot& shot, size_t zone = 0) {
        zorvik::ImpactInfo info;
        // Reset here, and Initialise on the projectile record below, come before the assignments;
        // called later they could wipe what was set.
        info.Reset();
        info.type = shot.type;
        info.direction = {1.0f, 0.0f, 0.0f};
        info.force = 1.0f;
        info.hitDepth = shot.depth;
        // Aims at the zone's own position, so where the hit lands follows the enemy's current
        // pose.
        info.point = enemy->shootables[zone]->GetTransform()->GetPosition();
        info.impactTime = static_cast<float>(engine::Time::GameTime());
        info.weaponProjectileInfo.Initialise();
        info.weaponProjectileInfo.damage = shot.damage;
        // The impact type is held both by the hit and by its projectile record, and both are
        // filled from the same shot so they cannot disagree.
        info.weaponProjectileInfo.impactType = shot.type;
        info.weaponProjectileInfo.weaponId = shot.weapon;
        info.weaponProjectileInfo.sprayId = shot.spray;
        info.weaponProjectileInfo.roundIndex = shot.round;
        // The zone must be a valid index into the enemy's shootables; the head exists only on
        // templates that add one, as the awarded henchman does.
        return enemy->shootables[zone]->Impact(info);
    }

    // Runs `action` inside the next frame's per-frame step, then records what that frame showed.
    void InFrame(std::function<void()> action) {
        // The step below runs the action before this method returns, so callers may capture their
        // locals by reference.
        actions->queued.push_back(std::move(action));
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            RunFrame();
            // Looks after each single frame, so the stored frame number is exact. Frames run
            // directly with RunFrame or RunSeconds are not recorded, and a callout from them is
            // noted only if it still exists at the next step.
            Record();
        }
    }
    void Record() {
        for (zorvik::Callout* callout : engine::GameObject::FindObjectsOfType<zorvik::Callout>(false)) {
            // A callout stays up for several frames; its instance id lets it through once, while
            // two callouts from the same template still count separately.
            if (!seen.insert(callout->GetInstanceId()).second) continue;
            shown.push_back({callout->GetGameObject()->GetName(), callout->GetTransform()->GetPosition(),
                             engine::Time::FrameCount()});
        }
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const Shown& s : shown) names.push_back(s.name);
        return names;
    }
    int Count(const std::string& id) const {
        int count = 0;
        for (const auto& [event, value] : events) count += event == id ? 1 : 0;
        return count;
    }
    // Returned in the order the events were raised.
    std::vector<float> Values(const std::string& id) const {
        std::vector<float> values;
        for (const auto& [event, value] : events)
            if (event == id) values.push_back(value);
        return values;
    }

    FrameActions* actions = nullptr;
    zorvik::CalloutManager* registry = nullptr;
    zorvik::Enemy* awardedTemplate = nullptr;
    std::vector<std::pair<std::string, float>> events;
    std::vector<Shown> shown;
    // Never cleared during a test, so emptying the list of shown callouts does not bring back one
    // that is still up.
    std::set<engine::ObjectId> seen;
};

}  // namespace awards_rig
