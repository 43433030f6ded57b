/*
 * Checks a homing missile from launch to explosion: its speed and turn rate, its drawn size and
 * depth, whom it hurts, and how it ends when shot down or when its target leaves play. Launch
 * assembles the missile with a collider, shootable and chain reaction, wakes it, and fires it from
 * a separate muzzle at a hero standing at x 10. Two warheads are kept apart: the shot's own feeds
 * the detonation count of the base fixture, while the chain's is watched by handlers the tests
 * attach. Those handlers must be attached after Launch, which creates the chain's warhead.
 */
#include "enemies/EnemyDangerHomingMissile.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "support/EnemyShotRig.h"
#include "combat/ChainReaction.h"
#include "combat/ImpactResult.h"
#include "core/runtime/ShaderManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

namespace {

using zorvik::EnemyDangerHomingMissile;

// The three pointers are overwritten by each Launch and describe the latest missile, so a test
// that fires again loses its hold on the earlier parts.
class EnemyDangerHomingMissileTest : public testing_support::EnemyShotTest {
protected:
    // A missile of speed 10 at `position` whose muzzle points along +x, launched at the hero.
    EnemyDangerHomingMissile* Launch(const engine::Vector3& position, bool withWarhead = true) {
        engine::GameObject* go = engine::GameObject::Create("Missile");
        go->SetActive(false);
        go->GetTransform()->SetPosition(position);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.4f);
        sphere->SetIsTrigger(true);
        renderer = go->AddComponent<engine::MeshRenderer>();
        auto* own = go->AddComponent<zorvik::Shootable>();
        chain = go->AddComponent<zorvik::ChainReaction>();
        // The chain's warhead sits on an object of its own, so its blasts can be counted apart
        // from those of the shot's warhead.
        chain->warhead = chainWarhead = engine::GameObject::Create("ChainBlast")->AddComponent<zorvik::Warhead>();
        chain->disableAfterReaction = false;
        auto* missile = go->AddComponent<EnemyDangerHomingMissile>();
        missile->Rigidbody = body;
        missile->sphereCollider = sphere;
        missile->shootable = own;
        missile->chainReaction = chain;
        go->SetActive(true);
        // The muzzle is a separate transform passed in the record. Its direction is therefore
        // independent of where the target lies, which the test with a low muzzle relies on.
        engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
        muzzle->GetTransform()->SetPosition(position);
        muzzle->GetTransform()->SetForward(engine::Vector3::Right());
        missile->Launched(Record(muzzle->GetTransform(), withWarhead));
        return missile;
    }

    float DepthScale() const {
        // Reads the value back from the renderer's property block, so it shows what is drawn and
        // not what the missile believes it set.
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetFloat(zorvik::ShaderManager::DepthScaleId);
    }

    static int Occurrences(const std::string& fragment) {
        int count = 0;
        // Counts log entries that contain the text; a text repeated inside one entry still counts
        // once.
        for (const engine::LogEntry& entry : engine::Log::Entries()) count += entry.text.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    engine::MeshRenderer* renderer = nullptr;
    zorvik::ChainReaction* chain = nullptr;
    zorvik::Warhead* chainWarhead = nullptr;
};

TEST_F(EnemyDangerHomingMissileTest, LeavesFasterTheFartherTheHeroIs) {
    struct Case {
        float distance;
        float speed;
    };
    // The factor is 1 up to 10 units and 1.5 from 50 on, linear in between. At 30 units it is 1 +
    // 0.5 * 20 / 40 = 1.25, so the speed is 12.5.
    const Case cases[] = {{5.0f, 10.0f}, {10.0f, 10.0f}, {30.0f, 12.5f}, {50.0f, 15.0f}, {80.0f, 15.0f}};
    for (const Case& c : cases) {
        EnemyDangerHomingMissile* missile = Launch({10.0f - c.distance, 1.0f, 0.0f});
        EXPECT_NEAR(missile->actualSpeed, c.speed, 1e-4f) << c.distance;
        EXPECT_NEAR(missile->Rigidbody->GetVelocity().Magnitude(), c.speed, 1e-4f) << c.distance;
        missile->DestroyMe();
    }
}

TEST_F(EnemyDangerHomingMissileTest, ALaunchAtTheAimPointTurnsAtRateZeroWithoutANaN) {
    // Distance and flight time are both zero here, so a turn rate or timer found by dividing by
    // them would not be a finite number.
    EnemyDangerHomingMissile* missile = Launch(hero->EnemyAimPosition());
    EXPECT_EQ(missile->homingRotationSpeed, 0.0f);
    EXPECT_FALSE(std::isnan(missile->detectCollisionTimer));
    const engine::Vector3 velocity = missile->Rigidbody->GetVelocity();
    EXPECT_FALSE(std::isnan(velocity.x) || std::isnan(velocity.y) || std::isnan(velocity.z));

    // A muzzle below the line to the target is raised to it; the turn then spreads over the flight.
    EnemyDangerHomingMissile* low = Launch({-10.0f, -9.0f, 0.0f});
    EXPECT_GT(low->Rigidbody->GetVelocity().y, 0.0f);
    EXPECT_GT(low->homingRotationSpeed, 0.0f);
}

TEST_F(EnemyDangerHomingMissileTest, HitsAStandingHeroPassesADodgingOneAndSparesAnInvulnerableOne) {
    const int layers = armour->ArmourLevel();
    EnemyDangerHomingMissile* hit = Launch({0.0f, 1.0f, 0.0f});
    // Ten units at speed 10 take 1 s, so 1.5 s covers the arrival and leaves time to fly past.
    RunSeconds(1.5);
    EXPECT_TRUE(hit->IsDestroyed());
    EXPECT_EQ(proximity, 1);
    EXPECT_TRUE(lastWillImpact);
    EXPECT_EQ(detonations, 1);
    EXPECT_EQ(armour->ArmourLevel(), layers - 1);

    // A frame number far in the future keeps the dodge going for the whole flight. The 64-bit
    // literal is needed because shifting a 32-bit int by 40 is undefined.
    hero->DodgeStateFrame = int64_t{1} << 40;
    EnemyDangerHomingMissile* passing = Launch({0.0f, 1.0f, 0.0f});
    RunSeconds(1.5);
    EXPECT_FALSE(passing->IsDestroyed()) << "it flies on past him";
    EXPECT_GT(passing->GetTransform()->GetPosition().x, 10.5f);
    // Both totals stay at one: the missile that passes him reports no proximity and does not
    // explode.
    EXPECT_EQ(proximity, 1);
    EXPECT_EQ(detonations, 1);
    // Taken out of the air so that it cannot add to the counts of the last flight.
    passing->DestroyMe();

    hero->DodgeStateFrame = -10;
    // The ten seconds outlast the 1.5 s run. The dodge is ended first, otherwise the missile would
    // pass him again instead of exploding.
    hero->InvulnerableEndTime = engine::Time::GameTime() + 10.0;
    EnemyDangerHomingMissile* spared = Launch({0.0f, 1.0f, 0.0f});
    RunSeconds(1.5);
    EXPECT_TRUE(spared->IsDestroyed());
    EXPECT_EQ(proximity, 2);
    EXPECT_FALSE(lastWillImpact);
    EXPECT_EQ(detonations, 2) << "it still explodes";
    EXPECT_EQ(armour->ArmourLevel(), layers - 1) << "without hurting him";
}

TEST_F(EnemyDangerHomingMissileTest, IsDrawnLargerFartherAwayAndOnTopUntilItCollides) {
    EnemyDangerHomingMissile* missile = Launch({-10.0f, 1.0f, 0.0f});
    EXPECT_EQ(DepthScale(), 1.0f);
    RunFrames(2);
    // One step's travel short of 20 units.
    EXPECT_NEAR(missile->GetTransform()->GetLocalScale().x, 1.2f, 0.01f);
    // By about 0.13 s after launch the depth scale has dropped from 1 to 0.1.
    RunSeconds(0.1);
    EXPECT_EQ(DepthScale(), 0.1f);
    // At 20 units the launch speed is 11.25, a flight of about 1.8 s, so the missile has arrived
    // by now.
    RunSeconds(2.0);
    EXPECT_TRUE(missile->IsDestroyed());
    EXPECT_NEAR(missile->GetTransform()->GetLocalScale().x, 1.0f, 0.05f) << "its size up close";
}

TEST_F(EnemyDangerHomingMissileTest, ShotDownItGoesOffThroughItsChainReaction) {
    int chainBlasts = 0;
    EnemyDangerHomingMissile* missile = Launch({0.0f, 1.0f, 0.0f});
    chainWarhead->onDetonate.Add(nullptr, [&](const zorvik::WeaponProjectileInfo& record, const engine::Vector3&,
                                              const engine::Quaternion&) {
        ++chainBlasts;
        // The chain marks its record with a depth of 1, which sets this blast apart from a
        // directly fired shot.
        EXPECT_EQ(record.chainReaction, 1);
    });
    zorvik::ImpactInfo heroShot;
    heroShot.weaponProjectileInfo.Initialise();
    missile->shootable->Impact(heroShot);
    EXPECT_EQ(chainBlasts, 1);
    EXPECT_TRUE(missile->IsDestroyed());
    EXPECT_EQ(detonations, 0) << "the shot's own warhead stays";

    EnemyDangerHomingMissile* sturdy = Launch({0.0f, 1.0f, 0.0f});
    // Set after the launch and still honoured, so the flag is consulted when the hit arrives.
    sturdy->interceptible = false;
    sturdy->shootable->Impact(heroShot);
    EXPECT_FALSE(sturdy->IsDestroyed());
}

TEST_F(EnemyDangerHomingMissileTest, AMissileCaughtInItsOwnChainBlastGoesOffOnce) {
    int chainBlasts = 0;
    EnemyDangerHomingMissile* missile = Launch({0.0f, 1.0f, 0.0f});
    zorvik::ImpactInfo heroShot;
    heroShot.weaponProjectileInfo.Initialise();
    // The blast reaches the missile's own shootable before the missile is back in the pool.
    chainWarhead->onDetonate.Add(nullptr, [&](const zorvik::WeaponProjectileInfo&, const engine::Vector3&,
                                              const engine::Quaternion&) {
        ++chainBlasts;
        // Strikes the shootable again from inside the first hit. If the missile did not ignore it,
        // the blast and the hit would keep calling each other without end.
        missile->shootable->Impact(heroShot);
    });
    missile->shootable->Impact(heroShot);
    EXPECT_EQ(chainBlasts, 1);
    EXPECT_TRUE(missile->IsDestroyed());
}

TEST_F(EnemyDangerHomingMissileTest, ADestroyedMissileNoLongerHearsTheShootableItListenedTo) {
    // The shootable is on another object, so it outlives the missile and its listener count can
    // still be read.
    auto* shell = engine::GameObject::Create("Shell")->AddComponent<zorvik::Shootable>();
    engine::GameObject* go = engine::GameObject::Create("Missile");
    go->SetActive(false);
    go->AddComponent<EnemyDangerHomingMissile>()->shootable = shell;
    go->SetActive(true);
    // Waking is enough to subscribe; this missile is never launched.
    EXPECT_EQ(shell->onImpact.Count(), 1u);
    engine::Object::Destroy(go);
    // Destroy takes effect by the end of the frame, so the listener is gone only after a frame has
    // run.
    RunFrame();
    zorvik::ImpactInfo heroShot;
    heroShot.weaponProjectileInfo.Initialise();
    shell->Impact(heroShot);
    EXPECT_EQ(shell->onImpact.Count(), 0u);
}

TEST_F(EnemyDangerHomingMissileTest, AHeroLeavingPlayMakesItExplodeWherever) {
    EnemyDangerHomingMissile* missile = Launch({-30.0f, 1.0f, 0.0f});
    // The missile has flown one frame and is still about 40 units away, so the explosion cannot
    // come from reaching the hero.
    RunFrame();
    hero->NonInteractable = true;
    RunFrame();
    EXPECT_TRUE(missile->IsDestroyed());
    EXPECT_EQ(detonations, 1);
    EXPECT_EQ(proximity, 0);
}

TEST_F(EnemyDangerHomingMissileTest, AMissileThatCannotFlyIsDroppedWithOneWarning) {
    struct Case {
        const char* fault;
        bool removeBody;
        float speed;
    };
    // Zero and negative speed are separate rows with the same expected text.
    const Case cases[] = {{"a rigid body", true, 10.0f}, {"a positive speed", false, 0.0f}, {"a positive speed", false, -5.0f}};
    for (const Case& c : cases) {
        engine::Log::Clear();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* go = engine::GameObject::Create("BrokenMissile");
            go->SetActive(false);
            auto* missile = go->AddComponent<EnemyDangerHomingMissile>();
            if (!c.removeBody) missile->Rigidbody = go->AddComponent<engine::Rigidbody>();
            missile->speed = c.speed;
            go->SetActive(true);
            missile->Launched(Record(nullptr));
            // Together with the launch above, each missile is fired three times. Two missiles
            // leaving two entries show that the warning is remembered per missile, not per launch
            // and not for the whole class.
            for (int shot = 0; shot < 2; ++shot) missile->Launched(Record(nullptr));
            RunFrame();
            EXPECT_TRUE(missile->IsDestroyed()) << c.fault;
        }
        EXPECT_EQ(Occurrences(std::string("has no ") + c.fault), 2) << "once per missile: " << c.fault;
    }
}

}  // namespace
