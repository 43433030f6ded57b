// Hit points: the per-impact cap, one shot across several colliders, death, reset and invincibility.
#include "combat/Health.h"

#include <string>
#include <vector>

#include "combat/ImpactResult.h"
#include "engine/scene/GameObject.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Health;
using zorvik::ImpactResult;

// Deals hits to a Health and compares the amount each call returns with the hit points left and
// the events raised. Make wires three listeners into the fixture, so damaged, deaths and heard add
// up over every Health made in a test. Hit builds an impact that carries a shot id, and the
// same-shot rule works on that id; the plain Damage(float) is used where the shot does not matter.
class HealthTest : public testing_support::EngineTest {
protected:
    Health* Make(float maxHealth) {
        engine::GameObject* object = engine::GameObject::Create("Target");
        // Set-up happens while the object is inactive, so that the hit points start from this
        // maxHealth once it is switched on.
        object->SetActive(false);
        Health* health = object->AddComponent<Health>();
        health->maxHealth = maxHealth;
        health->onDamaged.Add(nullptr, [this] { ++damaged; });
        health->onDeath.Add(nullptr, [this] { ++deaths; });
        health->onImpact.Add(nullptr, [this](const ImpactResult& r) { heard.push_back(r); });
        object->SetActive(true);
        return health;
    }

    // A hit of `damage` from the shot with id `shot`.
    static ImpactResult Hit(float damage, int shot) {
        ImpactResult result;
        result.victomType = zorvik::VictomType::Generic;
        result.damage = damage;
        result.impactInfo.weaponProjectileInfo.projectileId = shot;
        return result;
    }

    int damaged = 0;
    int deaths = 0;
    std::vector<ImpactResult> heard;
};

TEST_F(HealthTest, TheCapLimitsOneImpactUnlessItIsNegative) {
    Health* health = Make(100.0f);
    health->enableMaxDamage = true;
    health->maxDamagePerImpact = 30.0f;
    EXPECT_EQ(health->Damage(50.0f), 30.0f);
    EXPECT_EQ(health->CurrentHealth(), 70.0f);
    // A negative cap means no cap, even with enableMaxDamage still on, so the full 50 comes off:
    // 70 - 50 = 20.
    health->maxDamagePerImpact = -1.0f;
    EXPECT_EQ(health->Damage(50.0f), 50.0f);
    EXPECT_EQ(health->CurrentHealth(), 20.0f);
}

// One shot never removes more than its largest hit, in whatever order its colliders are hit.
TEST_F(HealthTest, OneShotAcrossSeveralCollidersRemovesOnlyItsLargestHit) {
    struct Case {
        const char* name;
        std::vector<float> hits;
        std::vector<float> removed;
    };
    // Each hit removes just what it adds over the largest one so far. Hits of 60, 40 and 70 remove
    // 60, 0 and 10, which is 70 in all.
    const Case cases[] = {
        {"rising", {40, 60}, {40, 20}},
        {"falling", {60, 40}, {60, 0}},
        {"largest in the middle", {60, 40, 70}, {60, 0, 10}},
        {"rising then a third", {40, 60, 70}, {40, 20, 10}},
    };
    for (const Case& c : cases) {
        // A new Health for each case, because the shot id 5 is used throughout and would carry the
        // last case's largest hit over.
        Health* health = Make(1000.0f);
        for (size_t i = 0; i < c.hits.size(); ++i) EXPECT_EQ(health->Damage(Hit(c.hits[i], 5)), c.removed[i]) << c.name << " " << i;
    }
}

TEST_F(HealthTest, AnotherShotOrAResetStartsTheSameShotRuleAfresh) {
    Health* health = Make(1000.0f);
    EXPECT_EQ(health->Damage(Hit(60, 1)), 60.0f);
    EXPECT_EQ(health->Damage(Hit(40, 2)), 40.0f);
    // Shot 2 has taken the place of shot 1, so the earlier 60 no longer counts; if it did, this
    // hit would remove 0.
    EXPECT_EQ(health->Damage(Hit(40, 1)), 40.0f) << "measured against the last shot only";
    health->ResetHealth();
    EXPECT_EQ(health->Damage(Hit(40, 1)), 40.0f);
}

TEST_F(HealthTest, DeathRunsOnceOnTheCrossingAndForceKillRunsItAgain) {
    Health* health = Make(5.0f);
    health->objectiveDeathEvents = {"KillDummy", "KillAny"};
    std::vector<std::string> events;
    zorvik::Objective::onObjectEvent.Add(nullptr, [&](const std::string& id, float value) {
        events.push_back(id + "=" + std::to_string(static_cast<int>(value)));
    });
    EXPECT_EQ(health->Damage(Hit(25, 1)), 25.0f);
    // Overkill is kept, 5 - 25 = -20, and the call above returns the full 25 rather than the 5
    // that were left.
    EXPECT_EQ(health->CurrentHealth(), -20.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(heard.back().wasKilled);
    EXPECT_TRUE(health->DiedThisFrame());
    const int frame = health->deathFrame;
    EXPECT_EQ(events, (std::vector<std::string>{"KillDummy=1", "KillAny=1"}));

    RunFrame();
    EXPECT_FALSE(health->DiedThisFrame());
    EXPECT_EQ(health->Damage(Hit(3, 2)), 3.0f) << "a dead target takes further damage";
    EXPECT_EQ(damaged, 2);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(heard.back().wasKilled);
    EXPECT_EQ(health->deathFrame, frame);

    health->ForceKill();
    EXPECT_EQ(deaths, 2);
    // ForceKill raises both objective events again although the target was already dead, 2 + 2.
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(HealthTest, AnInvincibleTargetHearsTheHitButLosesNothing) {
    Health* health = Make(10.0f);
    health->Invincible = true;
    EXPECT_EQ(health->Damage(Hit(5, 1)), 0.0f);
    EXPECT_EQ(damaged, 0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].wasKilled);
    EXPECT_EQ(health->CurrentHealth(), 10.0f);
    EXPECT_EQ(health->Damage(0.0f), 0.0f);
    health->ResetHealth();
    // Invincible was switched on after the object went live, so the setting that the reset brings
    // back is false.
    EXPECT_FALSE(health->Invincible) << "a reset restores the scene's setting";
}

TEST_F(HealthTest, ReadingsAndReset) {
    Health* health = Make(4.0f);
    int resets = 0;
    health->onReset.Add(nullptr, [&] { ++resets; });
    health->currentHealth = 0.2f;
    // Fractions round up, so a target that is still alive does not read as 0. Below zero the
    // reading stops at 0.
    EXPECT_EQ(health->CurrentHealthInt(), 1);
    health->currentHealth = -0.5f;
    EXPECT_EQ(health->CurrentHealthInt(), 0);
    EXPECT_FALSE(health->IsAlive());
    health->MaxHealth(8.0f);
    EXPECT_EQ(health->CurrentHealth(), -0.5f) << "the setter leaves the hit points alone";
    health->ResetHealth();
    EXPECT_EQ(health->CurrentHealth(), 8.0f);
    EXPECT_EQ(health->deathFrame, -1);
    EXPECT_EQ(resets, 1);
    health->Damage(6.0f);
    // 8 - 6 leaves 2, and 2 / 8 is 0.25, measured against the new maximum.
    EXPECT_FLOAT_EQ(health->CurrentHealthPercentage(), 0.25f);
    health->Heal(100.0f);
    // Healing stops at the maximum; 2 + 100 does not carry over.
    EXPECT_EQ(health->CurrentHealth(), 8.0f);
}

}  // namespace
