/*
 * Checks what happens to a hero around death: which states replay the death animation, how long a
 * hit protects, and when blood appears and goes away. The fixture wires hero, armour and
 * invulnerability together and records each animation state the hero triggers. Blood depends on
 * order: the hero must be dead and then be made kinematic, and a respawn returns the blood to its
 * pool.
 */
#include "core/runtime/ObjectPoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagsAndLayers.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "hero/Hero.h"
#include "hero/HeroArmourController.h"
#include "hero/HeroInvulnerability.h"
#include "support/EngineTest.h"

namespace {

using zorvik::Hero;
using zorvik::HeroAnimationStates;

class HeroDeathTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Layers::SetName(9, "Disabled");
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        // An empty object will do, as the tests look only at its existence, parent and active
        // flag.
        blood = engine::Templates::Build("Blood", [](engine::GameObject&) {});
        engine::GameObject* object = engine::GameObject::Create("Hero");
        object->SetActive(false);
        armour = object->AddComponent<zorvik::HeroArmourController>();
        hero = object->AddComponent<Hero>();
        hero->bloodEffect = blood;
        armour->hero = hero;
        armour->invulnerability = object->AddComponent<zorvik::HeroInvulnerability>();
        object->SetActive(true);
        RunFrame();
        // Added after activation and the first frame, so states triggered during start-up are not
        // recorded.
        hero->onTriggerAnimationState.Add(nullptr, std::function<void(HeroAnimationStates)>([&](HeroAnimationStates s) {
            entered.push_back(s);
        }));
    }

    engine::GameObject* blood = nullptr;
    zorvik::HeroArmourController* armour = nullptr;
    Hero* hero = nullptr;
    std::vector<HeroAnimationStates> entered;
};

TEST_F(HeroDeathTest, ADeathAnimationAlreadyPlayingIsLeftAloneButAFallingDeathIsPlayedAgain) {
    struct Case {
        HeroAnimationStates playing;
        bool playsAgain;
    } cases[] = {{HeroAnimationStates::Death, false},
                 {HeroAnimationStates::VehicleDeath, false},
                 {HeroAnimationStates::FallDeath, true},
                 {HeroAnimationStates::Run, true}};
    for (const Case& c : cases) {
        hero->CurrentState(c.playing);
        // Cleared after the state is set up, so only what PlayDeathAnimation triggers is counted.
        entered.clear();
        hero->PlayDeathAnimation();
        EXPECT_EQ(entered.size(), c.playsAgain ? 1u : 0u) << static_cast<int>(c.playing);
        if (c.playsAgain) {
            EXPECT_EQ(entered[0], HeroAnimationStates::FallDeath) << "an ungrounded hero falls dead";
        }
    }
}

TEST_F(HeroDeathTest, EachHitRestartsTheInvulnerableWindow) {
    armour->invulnerability->Invulnerable();
    RunSeconds(1.0);
    armour->invulnerability->Invulnerable();
    const double second = engine::Time::GameTime();
    // The end time is worked out in float and then widened, so the expected value goes through the
    // same rounding.
    EXPECT_DOUBLE_EQ(hero->InvulnerableEndTime, static_cast<double>(static_cast<float>(second) + 2.0f));
    // This is 2.9 seconds after the first hit, whose own two-second window is over, so only the
    // second hit can still protect.
    RunSeconds(1.9);
    EXPECT_TRUE(hero->IsInvulnerable());
    RunSeconds(0.2);
    EXPECT_FALSE(hero->IsInvulnerable());
}

TEST_F(HeroDeathTest, ADeadHeroBleedsWhenItLiesStillAndARespawnTakesThePoolAwayAtOnce) {
    hero->IsKinematic(true);
    EXPECT_EQ(hero->bloodInstance.Get(), nullptr) << "a living hero does not bleed";
    armour->IsAlive(false);
    // The flag is already true; setting it again is what makes the now dead hero bleed.
    hero->IsKinematic(true);
    // Kept separately because the respawn clears the hero's reference, and the released object is
    // inspected afterwards.
    engine::GameObject* pool = hero->bloodInstance.Get();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetTransform()->GetParent(), hero->GetTransform());

    int respawned = 0;
    hero->onRespawn.Add(nullptr, std::function<void()>([&] { ++respawned; }));
    hero->RespawnStarted();
    EXPECT_EQ(respawned, 1);
    EXPECT_EQ(hero->bloodInstance.Get(), nullptr);
    EXPECT_FALSE(pool->ActiveSelf()) << "back in its pool";
    EXPECT_TRUE(hero->IsInvulnerable());
    // The same call that produced blood before must do nothing between the start and the finish of
    // a respawn.
    hero->IsKinematic(true);
    EXPECT_EQ(hero->bloodInstance.Get(), nullptr) << "no pool while reviving";

    hero->RespawnFinished();
    EXPECT_FALSE(hero->IsReviving);
    EXPECT_TRUE(armour->IsAlive());
}

}  // namespace
