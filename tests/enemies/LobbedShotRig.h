/*
 * Sets the stage for tests of arcing shells and danger grenades: a hero who can be hit, a warhead,
 * and listeners that record what the shots cause. SetUp builds the world and connects the
 * listeners; a test then places a Shell or Grenade, usually with a shot made by Record, and reads
 * the counters and lists afterwards. Warnings, object events and detonations are kept apart, so a
 * test can tell a near miss from a blast.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/ChainReaction.h"
#include "combat/ImpactResult.h"
#include "combat/Shootable.h"
#include "combat/TargetingInfo.h"
#include "combat/Warhead.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "enemies/EnemyArcingBullet.h"
#include "enemies/EnemyDangerGrenade.h"
#include "engine/io/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "missions/Objective.h"
#include "support/EnemyShotRig.h"
#include "support/EngineTest.h"
#include "support/HeroDressing.h"

namespace lobbed_rig {

using zorvik::EnemyArcingBullet;
using zorvik::EnemyDangerGrenade;

// A hero standing at (10, 1, 0) in view of the aim camera, who meets shots only through their hit
// tests, and a warhead that counts its detonations.
class LobbedShotTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fixed here so that the arcs and flight times a test works out do not depend on a
        // default.
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        const testing_support::EnemyShotWorld world = testing_support::BuildEnemyShotWorld(-20.0f);
        hero = world.hero;
        armour = world.armour;
        heroShootable = world.heroShootable;
        hero->onDangerBulletInProximity.Add(nullptr, [this](zorvik::Projectile*, bool willImpact) {
            ++proximity;
            // Holds the flag of the latest call only, and says nothing while proximity is still 0.
            lastWillImpact = willImpact;
        });
        hero->onGrenadeProximity.Add(nullptr, [this] { ++grenadeWarnings; });
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) { events.push_back(id); });

        engine::GameObject* head = engine::GameObject::Create("Warhead");
        warhead = head->AddComponent<zorvik::Warhead>();
        warhead->onDetonate.Add(nullptr, [this](const zorvik::WeaponProjectileInfo& shot, const engine::Vector3&,
                                                const engine::Quaternion&) {
            // Stores the game time of each detonation, so the list gives both how many there were
            // and when.
            detonations.push_back(Now());
            lastWeaponId = shot.weaponId;
        });
    }

    static float Now() { return static_cast<float>(engine::Time::GameTime()); }

    // The aim point and the target are independent: without atHero the shot still has a point to
    // fly to but no shootable to home its hit on. Without withWarhead the record keeps what
    // Initialise left there.
    zorvik::WeaponProjectileInfo Record(const engine::Vector3& aim, bool atHero, bool withWarhead) const {
        zorvik::WeaponProjectileInfo record;
        record.Initialise();
        record.targetingInfo = zorvik::TargetingInfo(aim, atHero ? heroShootable : nullptr, false);
        if (withWarhead) record.warhead = warhead;
        return record;
    }

    // A shell of `speed` at `from`, with a sphere of radius 0.2 and no length ahead of the muzzle.
    EnemyArcingBullet* Shell(const engine::Vector3& from, float speed, bool dangerous) {
        engine::GameObject* go = engine::GameObject::Create("Shell");
        // Kept inactive while it is put together, so that the shell first becomes active with its
        // body, collider and speed in place.
        go->SetActive(false);
        go->GetTransform()->SetPosition(from);
        auto* body = go->AddComponent<engine::Rigidbody>();
        // The physics engine must not pull the shell down as well; its path is left to the shell's
        // own code.
        body->SetUseGravity(false);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.2f);
        auto* shell = go->AddComponent<EnemyArcingBullet>();
        shell->Rigidbody = body;
        shell->sphereCollider = sphere;
        shell->speed = speed;
        shell->bulletLength = 0.0f;
        shell->dangerous = dangerous;
        // Has to stay the last step, after the fields above are filled in.
        go->SetActive(true);
        return shell;
    }

    // A grenade without a body, so it lies where it is thrown from, with a shootable of its own.
    EnemyDangerGrenade* Grenade(const engine::Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create("Grenade");
        go->SetActive(false);
        go->GetTransform()->SetPosition(at);
        auto* own = go->AddComponent<zorvik::Shootable>();
        auto* chain = go->AddComponent<zorvik::ChainReaction>();
        chain->warhead = warhead;
        // Keeps the grenade's object active after its reaction, so a test can still look at it
        // once it has gone off.
        chain->disableAfterReaction = false;
        auto* grenade = go->AddComponent<EnemyDangerGrenade>();
        // The grenade and its chain reaction sit on one object with this shootable, and the
        // reaction fires the fixture's warhead, so its blast shows up in detonations.
        grenade->shootable = own;
        grenade->chainReaction = chain;
        go->SetActive(true);
        return grenade;
    }

    // The hero's bookkeeping renews his cover flag from the frame he last entered cover in.
    static constexpr int64_t kHeld = INT64_MAX / 2;
    // Half the largest value leaves room for code that adds a few frames to it without
    // overflowing. The -10 lies before the first frame, so cover looks long past.
    void InCover(bool value) { hero->CoverStateFrame = value ? kHeld : -10; }

    // Full armour and no grace period left from an earlier hit.
    void Recover() {
        armour->ResetArmour();
        // Without this a second hit in the same test could fall into the grace period and leave
        // the armour untouched.
        hero->InvulnerableEndTime = 0.0;
    }

    // Compares whole ids, so an event whose name merely begins with the given one is not counted.
    int Count(const std::string& id) const {
        int n = 0;
        for (const std::string& e : events) n += e == id ? 1 : 0;
        return n;
    }

    // Looks for a piece of text, and only among warnings; the same words logged at another level
    // are left out. It goes through the whole log, so a test interested in one step has to compare
    // counts before and after.
    static int Warnings(const std::string& fragment) {
        int n = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries())
            n += entry.level == engine::LogLevel::Warning && entry.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    // These stay null until SetUp has run, so the builders above can only be used from within a
    // test or after the base SetUp.
    zorvik::Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    zorvik::Shootable* heroShootable = nullptr;
    zorvik::Warhead* warhead = nullptr;
    // GoogleTest creates a new fixture object for each test, so these counters and lists start
    // empty without being reset.
    int proximity = 0;
    bool lastWillImpact = false;
    int grenadeWarnings = 0;
    std::vector<std::string> events;
    std::vector<float> detonations;
    zorvik::WeaponId lastWeaponId = zorvik::WeaponId::None;
};

}  // namespace lobbed_rig
