/*
 * Fires straight bullets at a standing hero and checks what launch, flight and arrival do to the
 * bullet, the hero and the reported events. The fixture builds the world and hooks counters to the
 * hero's proximity callback and to the objective event, Launch assembles and fires a bullet, and
 * the tests then step time and read the counters and the bullet's state. Launch reads the hero's
 * position and shootable, so SetUp must have filled them. The counters are not reset inside a
 * test, so an expectation after a second shot is a running total.
 */
#include "enemies/EnemyBullet.h"

#include <functional>
#include <string>

#include "combat/Shootable.h"
#include "combat/TargetingInfo.h"
#include "core/runtime/LayerManager.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/Constants.h"
#include "core/util/ProxyCurve.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroCamera.h"
#include "missions/Objective.h"
#include "support/EnemyShotRig.h"
#include "support/EngineTest.h"
#include "support/HeroDressing.h"

namespace {

using zorvik::EnemyBullet;

class EnemyBulletTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const testing_support::EnemyShotWorld world = testing_support::BuildEnemyShotWorld(-20.0f);
        hero = world.hero;
        armour = world.armour;
        heroShootable = world.heroShootable;
        hero->onDangerBulletInProximity.Add(nullptr, [this](zorvik::Projectile*, bool willImpact) {
            ++proximity;
            lastWillImpact = willImpact;
        });
        // The event belongs to the class and not to one bullet, so the handler picks out the two
        // ids it counts.
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) {
            if (id == "DodgeDanger") ++dodges;
            if (id == "DeflectedDangerShot") ++deflections;
        });
    }

    // A bullet of speed 10 launched from the origin at the hero, 10 units away: a 1 s flight.
    EnemyBullet* Launch(bool dangerous, const std::function<void(EnemyBullet&)>& configure = {}) {
        engine::GameObject* go = engine::GameObject::Create("EnemyBullet");
        // The object stays inactive while it is assembled, so the bullet wakes with its body,
        // collider and tuning already in place.
        go->SetActive(false);
        go->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.2f);
        auto* bullet = go->AddComponent<EnemyBullet>();
        bullet->Rigidbody = body;
        bullet->sphereCollider = sphere;
        bullet->speed = 10.0f;
        bullet->bulletLength = 0.0f;
        bullet->dangerous = dangerous;
        // Runs after the defaults and before activation, so a test can override a value above or
        // add components the bullet finds when it wakes.
        if (configure) configure(*bullet);
        go->SetActive(true);
        zorvik::WeaponProjectileInfo record;
        record.Initialise();
        // The target is recorded at the moment of launch. A hero who changes state afterwards no
        // longer matches the record, which is how a dodge is told from a hit.
        record.targetingInfo = zorvik::TargetingInfo(hero->GetTransform()->GetPosition(), heroShootable, false);
        bullet->Launched(record);
        return bullet;
    }

    zorvik::Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    zorvik::Shootable* heroShootable = nullptr;
    int proximity = 0;
    bool lastWillImpact = false;
    int dodges = 0;
    int deflections = 0;
};

TEST_F(EnemyBulletTest, ADangerBulletHitsAnUnmovedHeroAndMissesOneWhoRolledAfterTheLaunch) {
    EnemyBullet* hit = Launch(true);
    // The flight takes 10 / 10 = 1 s, so 1.2 s covers the arrival with a margin.
    RunSeconds(1.2);
    EXPECT_EQ(proximity, 1);
    EXPECT_TRUE(lastWillImpact);
    EXPECT_EQ(dodges, 0);
    EXPECT_TRUE(hit->IsDestroyed());

    EnemyBullet* dodged = Launch(true);
    // Stands in for the roll: the hero does not move, but his index now differs from the one he
    // had at launch.
    heroShootable->GenerateTargetingIndex();
    RunSeconds(1.2);
    EXPECT_EQ(proximity, 2);
    EXPECT_FALSE(lastWillImpact) << "a new state renews the index";
    EXPECT_EQ(dodges, 1);
    EXPECT_FALSE(dodged->IsDestroyed()) << "it flies on past him";
}

TEST_F(EnemyBulletTest, InvincibleArmourDeflectsTheShotWithoutADodge) {
    armour->Invincible(true);
    // Read after the armour becomes invincible and before the shot, so the last check compares
    // like with like.
    const int layers = armour->ArmourLevel();
    EnemyBullet* bullet = Launch(true);
    RunSeconds(1.2);
    EXPECT_TRUE(lastWillImpact);
    EXPECT_TRUE(bullet->Deflected());
    EXPECT_EQ(dodges, 0);
    EXPECT_LT(bullet->Velocity().x, 0.0f) << "it flies back";
    EXPECT_EQ(armour->ArmourLevel(), layers) << "no layer lost";
}

TEST_F(EnemyBulletTest, AShotDangerBulletTurnsBackOnceAndThenCannotHit) {
    EnemyBullet* bullet = Launch(true);
    // At 0.3 s the bullet is about 3 units out, well short of the hero, so the turn comes from
    // Deflect and not from an arrival.
    RunSeconds(0.3);
    const float speed = bullet->Velocity().Magnitude();
    bullet->Deflect();
    // The repeated call must change nothing: one event is counted and the bullet still flies back
    // at its old speed.
    bullet->Deflect();
    EXPECT_EQ(deflections, 1);
    EXPECT_LT(bullet->Velocity().x, 0.0f);
    EXPECT_GE(bullet->Velocity().y, 0.0f) << "never downward";
    EXPECT_NEAR(bullet->Velocity().Magnitude(), speed, 1e-3f);
}

TEST_F(EnemyBulletTest, CollisionsStartLateForAnOrdinaryBulletAndEarlyForADangerousOne) {
    struct Case {
        bool dangerous;
        float collisionAfter;
    };
    // An ordinary bullet collides after three quarters of its 1 s flight, a dangerous one after
    // 0.1 s.
    const Case cases[] = {{false, 0.75f}, {true, 0.1f}};
    for (const Case& c : cases) {
        EnemyBullet* bullet = Launch(c.dangerous);
        const int travel = EnemyBullet::GetTravelLayer();
        EXPECT_EQ(bullet->GetGameObject()->GetLayer(), travel);
        // Samples 0.05 s on either side of the change: at 0.70 and 0.80 s for the ordinary bullet,
        // at 0.05 and 0.15 s for the dangerous one.
        RunSeconds(c.collisionAfter - 0.05);
        EXPECT_EQ(bullet->GetGameObject()->GetLayer(), travel) << c.dangerous;
        RunSeconds(0.1);
        EXPECT_NE(bullet->GetGameObject()->GetLayer(), travel) << c.dangerous;
        // Lets this bullet finish its flight before the next case launches.
        RunSeconds(1.0);
    }
}

// The two distance curves, read at the distance to the target when the shot leaves (10 here).
TEST_F(EnemyBulletTest, ADistantShotIsDrawnLargerAndFliesFasterByItsCurves) {
    EnemyBullet* plain = Launch(false);
    EXPECT_EQ(plain->GetTransform()->GetLocalScale(), engine::Vector3::One()) << "without curves nothing changes";
    EXPECT_FLOAT_EQ(plain->instanceSpeed, 10.0f);
    EnemyBullet* scaled = Launch(false, [](EnemyBullet& bullet) {
        auto* size = bullet.GetGameObject()->AddComponent<zorvik::ProxyCurve>();
        // Rises from 1 at distance 0 to 3 at 20, so at 10 units it gives 2.
        size->curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 20.0f, 3.0f);
        bullet.enemyBulletScaleAtDistance = size;
        auto* pace = bullet.GetGameObject()->AddComponent<zorvik::ProxyCurve>();
        // Rises from 1 to 2 over the same 20 units, so at 10 it gives 1.5 and the speed becomes 10
        // * 1.5 = 15.
        pace->curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 20.0f, 2.0f);
        bullet.enemyBulletSpeedScaleAtDistance = pace;
    });
    const engine::Vector3 size = scaled->GetTransform()->GetLocalScale();
    EXPECT_NEAR(size.x, 2.0f, 1e-3f);
    EXPECT_NEAR(size.y, 2.0f, 1e-3f);
    EXPECT_NEAR(size.z, 2.0f, 1e-3f);
    EXPECT_NEAR(scaled->instanceSpeed, 15.0f, 1e-3f);
    EXPECT_NEAR(scaled->Velocity().Magnitude(), 15.0f, 1e-3f);
    // The flight shortens to 10 / 15 = 0.667 s, and three quarters of that is 0.5 s. A timer
    // worked out from the unscaled speed would still read 0.75.
    EXPECT_NEAR(scaled->detectCollisionTimer, 10.0f / 15.0f * 0.75f, 1e-3f) << "the flight time follows the speed";
}

}  // namespace
