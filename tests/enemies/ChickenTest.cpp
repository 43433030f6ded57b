// Chickens: a dead chicken leaves the drawn layers until its health is reset; its kills earn the
// roast and barrel callouts, a chain of spray kills less than 2 s of game time apart and a
// multi-kill shown by one owner; a death callout shows where its health died.
#include <string>
#include <vector>

#include "combat/Health.h"
#include "core/runtime/LayerManager.h"
#include "enemies/AwardsRig.h"
#include "enemies/Chicken.h"
#include "enemies/ChickenAwards.h"
#include "enemies/DeathCallout.h"

namespace {

using awards_rig::Shot;
using zorvik::ChickenAwards;
using zorvik::ImpactType;
using zorvik::WeaponId;
using Names = std::vector<std::string>;

class ChickenTest : public awards_rig::AwardsTest {
protected:
    void SetUp() override {
        AwardsTest::SetUp();
        // The first entry stands for two kills and the second for three, so a flock of three earns
        // Pack3.
        registry->chickenMultiKillCallouts = Table({{"Pack2", 2, 1}, {"Pack3", 3, 2}});
        registry->chickenChainKillCallouts = Table({{"ChickenCombo", 2, 1}});
        registry->chickenFlameCallout = Award("Roast", 2, 1);
        registry->chickenBarrelKillCallout = Award("BarrelKill", 2, 1);
        chickenTemplate = Template("TestChicken", [](zorvik::Enemy& enemy) {
            // With 1 health, a single default shot of 10 damage kills, so each hit in these tests
            // is one kill.
            enemy.health->maxHealth = 1.0f;
            // Must share the enemy's health, because its death and its reset are what move the
            // chicken between layers.
            enemy.GetGameObject()->AddComponent<zorvik::Chicken>()->health = enemy.health;
            auto* awards = enemy.GetGameObject()->AddComponent<ChickenAwards>();
            awards->enemy = &enemy;
            awards->health = enemy.health;
            awards->awardSpawnOffset = {0.0f, 1.0f, 0.0f};
        });
    }

    // Does for chickens what the base fixture's Spawn does for henchmen, but from the template
    // built above.
    zorvik::Enemy* SpawnChicken(float x) {
        engine::GameObject* spot = engine::GameObject::Create("Spot");
        spot->GetTransform()->SetPosition({x, 0.0f, 0.0f});
        zorvik::EnemySpawnParameters request = Request(chickenTemplate, spot->GetTransform());
        zorvik::Enemy* chicken = zorvik::Enemy::Spawn(request);
        chicken->Begin();
        return chicken;
    }

    zorvik::Enemy* chickenTemplate = nullptr;
};

TEST_F(ChickenTest, ThreeChickensRoastedInOneFrameShowOneMultiKillByOneOwner) {
    std::vector<zorvik::Enemy*> flock{SpawnChicken(-3.0f), SpawnChicken(0.0f), SpawnChicken(3.0f)};
    Step();
    InFrame([&] {
        // All three die within one update, so the awards can group them. The flame would earn a
        // roast for a lone chicken, but here the multi-kill takes its place.
        for (zorvik::Enemy* chicken : flock) Hit(chicken, Shot{ImpactType::Flame, WeaponId::FlameThrower});
    });
    EXPECT_NE(ChickenAwards::multiKillOwner.Get(), nullptr);
    // The frame of the kills only settles the owner; the callout itself follows one frame later.
    EXPECT_TRUE(shown.empty());
    Step();
    ASSERT_EQ(ShownNames(), Names{"Pack3"});
    // Zero is the middle of -3, 0 and 3, so the callout stands over the group and not over its
    // edge.
    EXPECT_NEAR(shown[0].position.x, 0.0f, 1e-3f);
    EXPECT_TRUE(events.empty()) << "chickens raise no objective events";
    // Further frames check that the other two chickens do not show the same multi-kill again.
    Step(2);
    EXPECT_EQ(shown.size(), 1u);

    zorvik::Enemy* barrel = SpawnChicken(6.0f);
    Step();
    InFrame([&] { Hit(barrel, Shot{ImpactType::Explosion, WeaponId::BarrelExplosion}); });
    Step();
    EXPECT_EQ(shown.back().name, "BarrelKill");
}

TEST_F(ChickenTest, SprayKillsChainOnlyWithinTwoSecondsOfGameTime) {
    struct Case {
        double gap;
        int chained;
        size_t callouts;
    };
    for (const Case& c : {Case{1.9, 1, 1}, Case{2.1, 0, 0}}) {
        SCOPED_TRACE(c.gap);
        shown.clear();
        // Three seconds exceed the two-second window, so a chain from the previous case cannot
        // reach into this one.
        RunSeconds(3.0);
        zorvik::Enemy* first = SpawnChicken(0.0f);
        zorvik::Enemy* second = SpawnChicken(2.0f);
        Step();
        InFrame([&] { Hit(first, Shot{ImpactType::Bullet, WeaponId::M4, 4}); });
        // The frames around the hits add slightly to the gap, so 1.9 and 2.1 keep some distance
        // from the limit of 2.
        RunSeconds(c.gap);
        InFrame([&] { Hit(second, Shot{ImpactType::Bullet, WeaponId::M4, 4}); });
        Step(2);
        // Counts links and not kills: two kills in time make 1, and a second kill that comes too
        // late leaves 0.
        EXPECT_EQ(ChickenAwards::chainedKills, c.chained);
        EXPECT_EQ(shown.size(), c.callouts);
        if (c.callouts) {
            EXPECT_EQ(shown[0].name, "ChickenCombo");
        }
    }
    // A shot without a spray leaves the chain but moves the time of the last kill.
    ChickenAwards::chainedKills = 3;
    // The count was set to 3 by hand so that both a reset to 0 and an increase to 4 would be
    // noticed.
    zorvik::Enemy* loner = SpawnChicken(4.0f);
    Step();
    InFrame([&] { Hit(loner, Shot{}); });
    EXPECT_EQ(ChickenAwards::chainedKills, 3);
    // No frame has run since the one with the kill, so the stored time must equal the current game
    // time exactly.
    EXPECT_DOUBLE_EQ(ChickenAwards::lastKillTime, engine::Time::GameTime());
}

TEST_F(ChickenTest, ADeadChickenIsOnTheDisabledLayerUntilItsHealthIsReset) {
    zorvik::Enemy* chicken = SpawnChicken(0.0f);
    Step();
    const int own = chicken->GetGameObject()->GetLayer();
    const int disabled = zorvik::LayerManager::GetDisabledLayer();
    // If the chicken started out on the disabled layer, the checks below would pass without
    // anything having moved.
    ASSERT_NE(own, disabled);
    chicken->health->ForceKill();
    // Checked without running a frame: the layer changes within the kill call itself, and back
    // again within the reset.
    EXPECT_EQ(chicken->GetGameObject()->GetLayer(), disabled);
    EXPECT_EQ(chicken->Rigidbody->GetGameObject()->GetLayer(), disabled) << "and all below it";
    chicken->health->ResetHealth();
    EXPECT_EQ(chicken->GetGameObject()->GetLayer(), own);
    EXPECT_EQ(chicken->Rigidbody->GetGameObject()->GetLayer(), own);
}

TEST_F(ChickenTest, ADeathCalloutWithoutASpawnPointShowsAtItsOwnObject) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    // Kept inactive while it is wired up, so the death callout becomes active with its health and
    // template already set.
    target->SetActive(false);
    target->GetTransform()->SetPosition({4.0f, 1.0f, 2.0f});
    auto* health = target->AddComponent<zorvik::Health>();
    auto* death = target->AddComponent<zorvik::DeathCallout>();
    death->health = health;
    death->callout = Award("Bonus", 1, 0)->GetComponent<zorvik::Callout>();
    death->offest = {0.0f, 1.5f, 0.0f};
    target->SetActive(true);
    Step();
    health->ForceKill();
    Step();
    ASSERT_EQ(ShownNames(), Names{"Bonus"});
    // The object's position plus the offset gives the height: 1 + 1.5 = 2.5, with x and z
    // unchanged.
    EXPECT_NEAR((shown[0].position - engine::Vector3{4.0f, 2.5f, 2.0f}).Magnitude(), 0.0f, 1e-4f);
}

}  // namespace
