// The hat: worn kinematic on its wearer's hat node and counted in the level's hats; shot off it pays
// one coin, counts a hat hit, shows its callout, tumbles loose and blinks out; hits on the loose hat
// push it, tilted up, and count toward the headshot streak.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audiofx/RendererExtra.h"
#include "combat/Health.h"
#include "combat/ImpactInfo.h"
#include "combat/Shootable.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/StatCounter.h"
#include "core/save/StatID.h"
#include "core/util/ProxyCurve.h"
#include "enemies/Coin.h"
#include "enemies/EnemyAwards.h"
#include "enemies/EnemyHat.h"
#include "enemies/EnemyRig.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "missions/Objective.h"
#include "screens/Callout.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/widgets/Blinker.h"

namespace {

using zorvik::EnemyHat;
using zorvik::StatID;

// Counters are read as absolute values, so a test takes a reading before it acts and checks the
// difference.
int Stat(StatID id) { return zorvik::StatCounter::GetStatCounter(id)->IntValue(); }

// HatTemplate builds the parts, SpawnWearing puts the hat on a live enemy, and Shoot hits a zone
// directly, with no projectile or ray. Results are read from the hat itself, from the level
// counters, from the recorded events and from the spawned objects that Active finds by name.
class EnemyHatTest : public enemy_rig::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Coins fly from the main camera's view to the UI camera's counters.
        engine::GameObject* uiObject = engine::GameObject::Create("UICamera");
        uiObject->GetTransform()->SetPosition({0.0f, 100.0f, 0.0f});
        engine::GameObject::Create("Menus")->AddComponent<zorvik::UIMenuManager>()->mainUICamera =
            uiObject->AddComponent<engine::Camera>();
        // The ids are kept and the float value is dropped, so a test can count events through
        // Count but cannot check their values.
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) { events.push_back(id); });
    }

    // A hat of one hit point with its coin, callout and a 0.5 s blink-out; `isHat` as given.
    static EnemyHat* HatTemplate(const std::string& name, bool isHat) {
        // The part names are built from the hat's name, so a case called "OnLive" gets
        // "OnLiveCoin" and "OnLiveCallout", and Active can tell its objects from those of another
        // case.
        engine::GameObject* coin = engine::Templates::Build(name + "Coin", [](engine::GameObject& root) {
            root.AddComponent<zorvik::Coin>();
        });
        engine::GameObject* callout = engine::Templates::Build(name + "Callout", [](engine::GameObject& root) {
            root.AddComponent<zorvik::Callout>();
        });
        engine::GameObject* blinker = engine::Templates::Build(name + "Blink", [](engine::GameObject& root) {
            auto* curve = root.AddComponent<zorvik::ProxyCurve>();
            // The curve falls from 1 at 0 s to 0 at 0.5 s. Its length is what the tests later find
            // in deathTimer, so a change here must be carried into the 0.5 and 0.6 they use.
            curve->curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.0f);
            root.AddComponent<zorvik::Blinker>()->blink = curve;
        });
        engine::GameObject* hat = engine::Templates::Build(name, [&](engine::GameObject& root) {
            auto* box = root.AddComponent<engine::BoxCollider>();
            auto* body = root.AddComponent<engine::Rigidbody>();
            body->SetIsKinematic(true);
            auto* health = root.AddComponent<zorvik::Health>();
            auto* zone = root.AddComponent<zorvik::Shootable>();
            // The zone and the hat below share the same box and the same health, so damage done
            // through the zone is damage to the hat.
            zone->Collider = box;
            zone->Health = health;
            zone->victomType = zorvik::VictomType::Hat;
            auto* worn = root.AddComponent<EnemyHat>();
            worn->Collider = box;
            worn->Rigidbody = body;
            worn->health = health;
            worn->shootable = zone;
            worn->rendererExtra = root.AddComponent<zorvik::RendererExtra>();
            worn->coinTemplate = coin->GetComponent<zorvik::Coin>();
            worn->hatHitCallout = callout->GetComponent<zorvik::Callout>();
            worn->blinkout = blinker->GetComponent<zorvik::Blinker>();
            worn->isHat = isHat;
        });
        return hat->GetComponent<EnemyHat>();
    }

    // The hat is both set as the wearer's hatTemplate and asked for by hasHat in the request. The
    // frame run after Begin lets the wearer settle before a test looks at hatInstance.
    zorvik::Enemy* SpawnWearing(EnemyHat* hat) {
        zorvik::Enemy* wearerTemplate = Template("Wearer" + hat->GetGameObject()->GetName(), [hat](zorvik::Enemy& enemy) {
            engine::GameObject* node = engine::GameObject::Create("HatNode");
            node->GetTransform()->SetParent(enemy.heroTrackingNode.Get(), false);
            // The node sits 0.5 above the tracking node in local space, so it moves with the
            // wearer and gives the hat a place of its own to be compared with.
            node->GetTransform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
            enemy.hatNode = node->GetTransform();
            enemy.hatTemplate = hat;
        });
        zorvik::EnemySpawnParameters request = Request(wearerTemplate, engine::GameObject::Create("Spot")->GetTransform());
        request.hasHat = true;
        zorvik::Enemy* enemy = zorvik::Enemy::Spawn(request);
        enemy->Begin();
        RunFrame();
        return enemy;
    }

    // Reset and Initialise run before the fields are filled in, since running them later would
    // overwrite the values. The round index tells one shot from another, which matters to the
    // headshot streak.
    static zorvik::ImpactResult Shoot(zorvik::Shootable* zone, float damage, int round, const engine::Vector3& direction) {
        zorvik::ImpactInfo info;
        info.Reset();
        info.direction = direction;
        info.force = 5.0f;
        info.point = zone->GetTransform()->GetPosition();
        info.weaponProjectileInfo.Initialise();
        info.weaponProjectileInfo.damage = damage;
        info.weaponProjectileInfo.roundIndex = round;
        zorvik::ImpactResult result = zone->Impact(info);
        return result;
    }

    template <class T>
    static int Active(const std::string& name) {
        int count = 0;
        for (T* shown : engine::GameObject::FindObjectsOfType<T>(false))
            count += shown->GetGameObject()->GetName() == name ? 1 : 0;
        return count;
    }
    int Count(const std::string& id) const { return static_cast<int>(std::count(events.begin(), events.end(), id)); }

    std::vector<std::string> events;
};

// HatHitDead needs both a dead wearer and isHat: a live wearer gives 0, a dead one gives 1, and a
// dead one under a helmet gives 0. The hat hit, the coin and the callout are expected in all three
// cases.
TEST_F(EnemyHatTest, AHatShotOffPaysACoinShowsItsCalloutAndAsksForADeadWearer) {
    struct Case {
        const char* name;
        bool isHat;
        bool wearerDead;
        int hatHitDead;
    };
    for (const Case& c : {Case{"OnLive", true, false, 0}, Case{"OnDead", true, true, 1}, Case{"Helmet", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        EnemyHat* hatTemplate = HatTemplate(c.name, c.isHat);
        // Both readings come before the spawn, because LevelHats already goes up while
        // SpawnWearing runs.
        const int hats = Stat(StatID::LevelHats);
        const int hit = Stat(StatID::LevelHatsHit);
        zorvik::Enemy* enemy = SpawnWearing(hatTemplate);
        EnemyHat* hat = enemy->hatInstance.Get();
        ASSERT_NE(hat, nullptr);
        EXPECT_EQ(Stat(StatID::LevelHats), hats + 1) << "counted as it comes out of its pool";
        EXPECT_NEAR((hat->GetTransform()->GetPosition() - enemy->hatNode->GetPosition()).Magnitude(), 0.0f, 1e-4f);
        // Killing the wearer leaves the hat on his head but starts its 0.5 s blink-out. The single
        // frame that follows is far shorter than that, so the hat is still there to be shot.
        if (c.wearerDead) enemy->health->ForceKill();
        RunFrame();
        Shoot(hat->shootable.Get(), 5.0f, 1, {1.0f, 0.0f, 0.0f});
        EXPECT_EQ(Stat(StatID::LevelHatsHit), hit + 1);
        EXPECT_EQ(Count("HatHitDead"), c.hatHitDead);
        EXPECT_FALSE(hat->Rigidbody->IsKinematic());
        // Once shot off, the hat no longer points to its wearer.
        EXPECT_EQ(hat->enemy.Get(), nullptr);
        EXPECT_EQ(Active<zorvik::Coin>(std::string(c.name) + "Coin"), 1);
        EXPECT_EQ(Active<zorvik::Callout>(std::string(c.name) + "Callout"), 1);
        EXPECT_GT(hat->deathTimer, 0.0f) << "blinking out";
        enemy->DestroyMe();
        RunFrame();
    }
}

TEST_F(EnemyHatTest, HitsOnTheLooseHatPushItTiltedUpAndCountTowardTheHeadshotStreak) {
    zorvik::Enemy* enemy = SpawnWearing(HatTemplate("Loose", true));
    EnemyHat* hat = enemy->hatInstance.Get();
    // The streak is static state, so the test sets a known start: last round 7, count 2. Round 8
    // follows on and keeps the count at 2, while round 20 after round 9 is a gap of 11 and resets
    // it to 0.
    zorvik::EnemyAwards::lastHeadshotRoundIndex = 7;
    zorvik::EnemyAwards::headshotStreakCount = 2;
    // The knocking shot counts too: the death loosens the hat before the impact reaches it.
    Shoot(hat->shootable.Get(), 5.0f, 8, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(zorvik::EnemyAwards::lastHeadshotRoundIndex, 8);
    EXPECT_EQ(zorvik::EnemyAwards::headshotStreakCount, 2);
    // With gravity on, the fall over the next frames would lower push.y and spoil the angle
    // measured below.
    hat->Rigidbody->SetUseGravity(false);
    RunFrame();
    // The frame before this lets the knocking shot's push take effect, and zeroing the velocity
    // then removes it. What is measured afterwards comes from the second shot alone.
    hat->Rigidbody->SetVelocity(engine::Vector3::Zero());
    Shoot(hat->shootable.Get(), 1.0f, 9, {1.0f, 0.0f, 0.0f});
    RunFrame();
    const engine::Vector3 push = hat->Rigidbody->GetVelocity();
    EXPECT_GT(push.x, 0.0f);
    // The shot is level, so its angle starts at 0 and the whole 25 degrees show: 25 * pi / 180 =
    // 0.4363 rad. The tolerance of 0.02 rad is a little over one degree.
    EXPECT_NEAR(std::atan2(push.y, push.x), 0.4363f, 0.02f) << "turned up by at most 25 degrees";
    Shoot(hat->shootable.Get(), 1.0f, 20, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(zorvik::EnemyAwards::headshotStreakCount, 0) << "a round far from the last breaks the streak";
}

TEST_F(EnemyHatTest, AWornHatBlinksOutOnTheDeadWearerAndGoesBackToItsPool) {
    zorvik::Enemy* enemy = SpawnWearing(HatTemplate("Worn", true));
    // The hat is kept as a Ref so the test can still ask, after the blink-out, whether the object
    // exists. It should be inactive but not destroyed.
    const engine::Ref<EnemyHat> hat = enemy->hatInstance.Get();
    enemy->health->ForceKill();
    EXPECT_TRUE(hat->Rigidbody->IsKinematic()) << "still worn";
    EXPECT_FLOAT_EQ(hat->deathTimer, 0.5f);
    // 0.6 s is just past the 0.5 s blink.
    RunSeconds(0.6);
    ASSERT_TRUE(hat);
    EXPECT_FALSE(hat->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hat->enemy.Get(), nullptr);
}

TEST_F(EnemyHatTest, AnEarlierWearerLeavesAlonePooledHatNowOnAnotherHead) {
    EnemyHat* hatTemplate = HatTemplate("Shared", true);
    // With one hat in the pool, the second wearer must be given the object the first one lost,
    // which is the situation under test.
    zorvik::ObjectPoolManager::PreAllocatePool(hatTemplate->GetGameObject(), 1, false);
    zorvik::Enemy* first = SpawnWearing(hatTemplate);
    const engine::Ref<EnemyHat> hat = first->hatInstance.Get();
    Shoot(hat->shootable.Get(), 5.0f, 1, {1.0f, 0.0f, 0.0f});
    RunSeconds(0.6);
    ASSERT_FALSE(hat->GetGameObject()->ActiveSelf()) << "blinked out and back in its pool";

    zorvik::Enemy* second = SpawnWearing(hatTemplate);
    ASSERT_EQ(second->hatInstance.Get(), hat.Get()) << "the same pooled hat";
    // The first wearer dies and is then removed while his former hat is on another head. Both
    // steps must leave it alone: no blinking, still active, still linked to the second wearer.
    first->health->ForceKill();
    EXPECT_FALSE(hat->blinking) << "the first wearer's death is not this hat's";
    first->DestroyMe();
    RunFrame();
    EXPECT_TRUE(hat->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hat->enemy.Get(), second);
    // Removing the present wearer does park the hat, which shows that the earlier checks did not
    // pass merely because removal has no effect on hats.
    second->DestroyMe();
    RunFrame();
    EXPECT_FALSE(hat->GetGameObject()->ActiveSelf());
}

TEST_F(EnemyHatTest, AHatWithoutCoinCalloutOrBlinkStaysUntilItsWearerGoes) {
    EnemyHat* bare = HatTemplate("Bare", true);
    // The references are cleared on the template before the spawn, so the worn copy starts without
    // them.
    bare->coinTemplate.Reset();
    bare->hatHitCallout.Reset();
    bare->blinkout.Reset();
    zorvik::Enemy* enemy = SpawnWearing(bare);
    const engine::Ref<EnemyHat> hat = enemy->hatInstance.Get();
    Shoot(hat->shootable.Get(), 5.0f, 1, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Count("HatHitDead"), 0);
    // Twice the blink length used elsewhere passes, and the hat stays active because it has no
    // blink to time its end.
    RunSeconds(1.0);
    ASSERT_TRUE(hat);
    EXPECT_TRUE(hat->GetGameObject()->ActiveSelf());
    // The hat was shot loose and is still parked along with its wearer, so the wearer has to keep
    // track of it even after it has left his head.
    enemy->DestroyMe();
    RunFrame();
    EXPECT_FALSE(hat->GetGameObject()->ActiveSelf());
}

}  // namespace
