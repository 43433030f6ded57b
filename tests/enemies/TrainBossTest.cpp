/*
 * Follows a train boss whose reactor hides its real hit points behind a much larger armoured value
 * and shows them in a final opening. SetUp builds what a payout needs, from the pool to the
 * cameras and the coin counter, and then the boss itself. The tests start the opening coroutines
 * as tasks, damage the reactor at chosen moments, and read the outcome from its health, the number
 * of blasts and the coins counted. Timing matters throughout: a hit counts differently before,
 * during and after an opening.
 */
#include "enemies/TrainBoss.h"

#include <string>
#include <vector>

#include "combat/Health.h"
#include "core/runtime/ObjectPoolManager.h"
#include "enemies/Coin.h"
#include "enemies/CoinTweenTarget.h"
#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "levels/LevelController.h"
#include "missions/Objective.h"
#include "support/EngineTest.h"
#include "ui/menus/UIMenuManager.h"

namespace {

class Blast : public engine::Behaviour {};
// The tank tests have a Blast of their own in another unnamed namespace, so the types do not
// clash, and the registered names differ too.
const engine::ClassRegistration<Blast> blastRegistration{"TrainBossTestBlast"};

// The pool, the cameras and the HUD coin counter a burst flies to, and a train with a reactor of
// 15 hit points opened for 2 s at a time.
class TrainBossTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject* mainObject = engine::GameObject::Create("Main");
        mainObject->SetTag("MainCamera");
        mainObject->AddComponent<engine::Camera>();
        engine::GameObject* uiObject = engine::GameObject::Create("UICamera");
        uiObject->GetTransform()->SetPosition({0.0f, 100.0f, 0.0f});
        engine::GameObject::Create("Menus")->AddComponent<zorvik::UIMenuManager>()->mainUICamera =
            uiObject->AddComponent<engine::Camera>();
        engine::GameObject* hudObject = engine::GameObject::Create("HudCoins");
        // Switched off until its target kind is set, so that it comes on already marked as the HUD
        // coin counter.
        hudObject->SetActive(false);
        hudObject->GetTransform()->SetPosition({3.0f, 104.0f, 20.0f});
        hudObject->AddComponent<zorvik::CoinTweenTarget>()->target = zorvik::CoinTweenTarget::TweenTarget::HudCoins;
        hudObject->SetActive(true);
        // Coins are counted by the objective event of a collected coin, so a coin still on its way
        // to the counter does not count yet.
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) {
            if (id == "CollectCoin") ++coins;
        });

        engine::GameObject* blast = engine::Templates::Build("TrainBossTestBlast", [](engine::GameObject& root) {
            root.AddComponent<Blast>();
        });
        engine::GameObject* coin = engine::Templates::Build("TrainBossTestCoin", [](engine::GameObject& root) {
            root.AddComponent<zorvik::Coin>();
        });
        engine::GameObject* root = engine::GameObject::Create("Train");
        // The boss is wired while inactive, so that on waking it finds the reactor and can take
        // over its 15 hit points before putting the armoured value in their place.
        root->SetActive(false);
        reactor = root->AddComponent<zorvik::Health>();
        reactor->maxHealth = 15.0f;
        boss = root->AddComponent<zorvik::TrainBoss>();
        boss->reactorHealth = reactor;
        boss->reactorOpenClip = engine::AnimationClip::Create("Open", 2.0f);
        boss->coinTemplate = coin->GetComponent<zorvik::Coin>();
        boss->coinQuantity = 4;
        boss->coinSpawn = root->GetTransform();
        boss->explosionPositions.emplace_back(root->GetTransform());
        boss->explosionEffect = blast;
        root->SetActive(true);
        RunFrame();
    }

    // Read as a running total of the explosions so far.
    static size_t Blasts() { return engine::GameObject::FindObjectsOfType<Blast>(true).size(); }

    zorvik::Health* reactor = nullptr;
    zorvik::TrainBoss* boss = nullptr;
    int coins = 0;
};

TEST_F(TrainBossTest, HitsDentTheArmouredReactorAndTheFinalPhaseRestoresItsRealHitPointsOnce) {
    // The real 15 points are kept aside here, while the health component shows the armoured value.
    EXPECT_FLOAT_EQ(boss->reactorFinalHealth, 15.0f);
    EXPECT_FLOAT_EQ(reactor->CurrentHealth(), zorvik::TrainBoss::ArmouredReactorHealth);
    reactor->Damage(10.0f);
    EXPECT_TRUE(reactor->IsAlive());
    boss->StartTask(boss->OpenReactor());
    // Three seconds outlast the opening clip of 2 s, so the reactor is closed again when it is
    // checked.
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(reactor->CurrentHealth(), zorvik::TrainBoss::ArmouredReactorHealth - 10.0f)
        << "an ordinary opening heals nothing";

    boss->StartTask(boss->FinalReactor());
    RunFrame();
    // The earlier 10 points of damage went into the armour, so the first final opening starts from
    // the full 15.
    EXPECT_FLOAT_EQ(reactor->CurrentHealth(), 15.0f);
    reactor->Damage(5.0f);
    RunSeconds(3.0);
    EXPECT_EQ(Blasts(), 0u) << "a reactor that survives the opening ends the phase silently";
    EXPECT_EQ(coins, 0);
    boss->StartTask(boss->FinalReactor());
    RunFrame();
    // The 5 points lost in the first final opening stay lost: 15 - 5 = 10, and the second opening
    // does not go back to 15.
    EXPECT_FLOAT_EQ(reactor->CurrentHealth(), 10.0f) << "damage of one final opening carries over to the next";
}

TEST_F(TrainBossTest, KilledDuringAFinalOpeningItPaysItsCoinsAndExplodesUntilTheLevelResets) {
    boss->StartTask(boss->FinalReactor());
    RunSeconds(0.5);
    // Half a second in, the reactor is still open, and 15 points are exactly what it has.
    reactor->Damage(15.0f);
    RunFrame();
    EXPECT_EQ(Blasts(), 1u) << "the first explosion at once";
    RunSeconds(3.0);
    EXPECT_EQ(coins, 4);
    // Explosions every 0.1 to 0.3 s of game time.
    const size_t during = Blasts();
    // In three seconds, gaps of 0.3 s give 10 further explosions and gaps of 0.1 s give 30; the
    // upper bound leaves room for one more.
    EXPECT_GE(during, 1u + 10u);
    EXPECT_LE(during, 1u + 31u);
    zorvik::LevelController::onLevelReset.Raise();
    // Longer than the widest gap of 0.3 s, so an explosion already due when the reset came is
    // included in the count.
    RunSeconds(0.35);
    const size_t after = Blasts();
    // A loop still running would add at least six blasts in two seconds.
    RunSeconds(2.0);
    EXPECT_EQ(Blasts(), after) << "a level reset stops the loop";
}

// A blast that hits with at least its target's hit points takes no more than the real ones: it dents
// the armour and still kills the opened reactor.
TEST_F(TrainBossTest, NoSingleHitBeatsTheArmourYetOneStillKillsTheOpenedReactor) {
    reactor->Damage(reactor->CurrentHealth());
    EXPECT_FLOAT_EQ(reactor->CurrentHealth(), zorvik::TrainBoss::ArmouredReactorHealth - 15.0f);
    boss->StartTask(boss->FinalReactor());
    RunFrame();
    // Far more than the reactor holds once it is open; here the limit to the real hit points is
    // enough to kill.
    reactor->Damage(1000000.0f);
    EXPECT_FALSE(reactor->IsAlive());
    // Leaves the coins time to fly to the counter and be collected before they are counted.
    RunSeconds(1.5);
    EXPECT_EQ(coins, 4);
}

// Its death pays only during a final opening, so between two of them the closed reactor takes no hurt.
TEST_F(TrainBossTest, TheClosedReactorTakesNoHurtUntilTheNextFinalOpening) {
    boss->StartTask(boss->FinalReactor());
    RunFrame();
    reactor->Damage(5.0f);
    RunSeconds(2.5);
    // The opening of 2 s is over after the wait of 2.5 s. The reactor has 10 points left, so this
    // hit would destroy it if it still took damage.
    reactor->Damage(10.0f);
    EXPECT_FLOAT_EQ(reactor->CurrentHealth(), 10.0f);
    EXPECT_EQ(coins, 0);
    boss->StartTask(boss->FinalReactor());
    RunFrame();
    // The same 10 points that had no effect on the closed reactor destroy it now that it is open
    // again.
    reactor->Damage(10.0f);
    EXPECT_FALSE(reactor->IsAlive());
    RunSeconds(1.5);
    EXPECT_EQ(coins, 4);
}

// A destroyed reactor has paid: a final phase after it pays nothing and only holds its time, so a
// sequence that repeats the phase until the fight ends does not spin.
TEST_F(TrainBossTest, AFinalPhaseAfterTheDestructionPaysNothingAndHoldsItsTime) {
    boss->StartTask(boss->FinalReactor());
    RunFrame();
    reactor->Damage(15.0f);
    RunSeconds(1.5);
    ASSERT_EQ(coins, 4);
    EXPECT_TRUE(boss->IsDestroyed());
    bool done = false;
    // Wraps the phase to show when it finishes. The train and the flag come in as parameters,
    // which the coroutine keeps in its own frame, and the flag refers to a local that outlives the
    // waits below.
    const auto phase = [](zorvik::TrainBoss* train, bool& finished) -> engine::Task {
        co_await train->FinalReactor();
        finished = true;
    };
    boss->StartTask(phase(boss, done));
    RunSeconds(1.0);
    // The phase must still be waiting after 1 s and be over after 2.5 s, which fits the opening of
    // 2 s.
    EXPECT_FALSE(done);
    RunSeconds(1.5);
    EXPECT_TRUE(done);
    // The same wait that let the first payout arrive, so a second one would show up in the count.
    RunSeconds(1.5);
    EXPECT_EQ(coins, 4);
}

}  // namespace
