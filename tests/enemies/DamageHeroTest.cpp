/*
 * Strikes an armoured hero through the two damage calls of one attacker and counts the armour
 * layers lost. SetUp dresses the hero in three layers and gives the attacker both a Health and a
 * DamageHero, so a test can change the hero's cover or kill the attacker before the blow.
 */
#include "enemies/DamageHero.h"

#include "combat/Health.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "support/EngineTest.h"
#include "support/HeroDressing.h"

namespace {

using zorvik::DamageHero;

class DamageHeroTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        // Activated only after the speed state and kinematic flag are set, so the hero wakes up
        // already standing still.
        heroObject->SetActive(false);
        armour = heroObject->AddComponent<zorvik::HeroArmourController>();
        hero = heroObject->AddComponent<zorvik::Hero>();
        hero->HeroSpeedState(zorvik::HeroSpeedState::Stopped);
        hero->IsKinematic(true);
        heroObject->SetActive(true);
        testing_support::DressInKevlarAndHelmet(*hero, *armour);
        engine::GameObject* attacker = engine::GameObject::Create("Attacker");
        health = attacker->AddComponent<zorvik::Health>();
        blow = attacker->AddComponent<DamageHero>();
    }

    zorvik::Hero* hero = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    zorvik::Health* health = nullptr;
    DamageHero* blow = nullptr;
};

TEST_F(DamageHeroTest, CoverSparesTheHeroOnlyFromTheBlowThatAsksForIt) {
    struct Case {
        const char* name;
        bool inCover;
        bool invulnerable;
        bool outsideCover;
        int layersLost;
    };
    const Case cases[] = {
        {"a blow outside cover misses a hero in cover", true, false, true, 0},
        {"a plain blow does not", true, false, false, 1},
        {"an invulnerable hero out of cover is missed", false, true, true, 0},
        {"a hero out in the open is hit", false, false, true, 1},
    };
    for (const Case& c : cases) {
        // Armour is restored for each case; otherwise layers lost earlier would be counted again
        // in 3 - ArmourLevel().
        armour->ResetArmour();
        hero->InCover = c.inCover;
        // This is a point in game time, not a duration: ten seconds ahead shields the hero for the
        // blow, 0 gives no protection.
        hero->InvulnerableEndTime = c.invulnerable ? engine::Time::GameTime() + 10.0 : 0.0;
        if (c.outsideCover) blow->DamageOutsideCover();
        else blow->Damage();
        EXPECT_EQ(3 - armour->ArmourLevel(), c.layersLost) << c.name;
    }
}

TEST_F(DamageHeroTest, ADeadAttackerStrikesNothing) {
    // Both calls are tried, because each has to respect the attacker's own health.
    health->ForceKill();
    ASSERT_FALSE(health->IsAlive());
    blow->Damage();
    blow->DamageOutsideCover();
    EXPECT_EQ(armour->ArmourLevel(), 3);
}

}  // namespace
