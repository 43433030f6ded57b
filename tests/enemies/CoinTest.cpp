/*
 * Fires coin bursts at tween targets in a small scene and checks when tokens land, what they pay
 * and which counter they move. SetUp builds the cameras, pool, coin template and HUD target; a
 * test then calls Burst, advances the clock with RunSeconds and reads the run-coin stat or the
 * arrival times in collected. Those times count from the latest Burst, so one burst must have
 * landed before the next if a test reads them.
 */
#include "enemies/Coin.h"

#include <string>
#include <vector>

#include "combat/Health.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/save/StatCounter.h"
#include "core/startup/DebugTarloZorvik.h"
#include "enemies/CoinTweenTarget.h"
#include "enemies/CoinsOnDamaged.h"
#include "enemies/CoinsOnDeath.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "missions/Objective.h"
#include "screens/StatDisplay.h"
#include "support/EngineTest.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::Coin;
using zorvik::CoinTweenTarget;
using zorvik::StatID;

constexpr float kFrame = 0.001f;

// A main camera, the UI camera of the menus, the pool, a coin template and the HUD coin counter.
class CoinTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Pools")->AddComponent<zorvik::ObjectPoolManager>();
        engine::GameObject* mainObject = engine::GameObject::Create("Main");
        mainObject->SetTag("MainCamera");
        mainObject->AddComponent<engine::Camera>();
        engine::GameObject* uiObject = engine::GameObject::Create("UICamera");
        // Height 100 sets the UI camera's space well apart from the main camera's, so a coin's y
        // tells which space it was placed in.
        uiObject->GetTransform()->SetPosition({0.0f, 100.0f, 0.0f});
        uiCamera = uiObject->AddComponent<engine::Camera>();
        engine::GameObject::Create("Menus")->AddComponent<zorvik::UIMenuManager>()->mainUICamera = uiCamera;
        coinTemplate = engine::Templates::Build("Coin", [](engine::GameObject& root) { root.AddComponent<Coin>(); })
                           ->GetComponent<Coin>();
        hud = MakeTarget(CoinTweenTarget::TweenTarget::HudCoins, {3.0f, 104.0f, 20.0f});
        zorvik::Objective::onObjectEvent.Add(nullptr, [this](const std::string& id, float) {
            if (id == "CollectCoin") collected.push_back(static_cast<float>(engine::Time::GameTime()) - burstTime);
        });
    }

    // The object stays inactive until its kind is set, because a target registers for its kind
    // when it is enabled; activating first would register it under the default kind.
    CoinTweenTarget* MakeTarget(CoinTweenTarget::TweenTarget kind, const engine::Vector3& at) {
        engine::GameObject* object = engine::GameObject::Create("Target");
        object->SetActive(false);
        object->GetTransform()->SetPosition(at);
        auto* target = object->AddComponent<CoinTweenTarget>();
        target->target = kind;
        object->SetActive(true);
        return target;
    }
    static float RunCoins() { return zorvik::StatCounter::GetStatCounter(StatID::ModeRunCoins)->FloatValue(); }
    // burstTime is taken before the spawn, so arrivals are measured from the call itself. The
    // result is null when nothing is spawned.
    Coin* Burst(CoinTweenTarget* target, int quantity, bool bump = false) {
        burstTime = static_cast<float>(engine::Time::GameTime());
        return coinTemplate->SpawnCoins(target, {0.0f, 0.0f, 10.0f}, quantity, 0.05f, true, nullptr, bump);
    }

    engine::Camera* uiCamera = nullptr;
    Coin* coinTemplate = nullptr;
    CoinTweenTarget* hud = nullptr;
    std::vector<float> collected;
    float burstTime = 0.0f;
};

TEST_F(CoinTest, ABurstToTheHudPaysOneCoinPerArrivalOneAfterAnother) {
    Coin* last = Burst(hud, 10);
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->GetTransform()->GetPosition().y, 100.0f, 1.31f) << "the burst is in the UI camera's space";
    // Coins follow each other by 0.05 s: the first lands at 0.533 s and the tenth at 0.533 + 9 *
    // 0.05 = 0.983 s, so 1.1 s covers the whole burst.
    RunSeconds(1.1, kFrame);
    EXPECT_FLOAT_EQ(RunCoins(), 10.0f);
    ASSERT_EQ(collected.size(), 10u);
    EXPECT_NEAR(collected.front(), 0.533f, 2.0f * kFrame);
    EXPECT_NEAR(collected.back(), 0.983f, 2.0f * kFrame);
    EXPECT_FALSE(last->GetGameObject()->ActiveSelf()) << "back in its pool";
}

TEST_F(CoinTest, NothingIsSpawnedForNoQuantityAndCinematicModePaysAtOnce) {
    for (int quantity : {0, -3}) EXPECT_EQ(Burst(hud, quantity), nullptr);
    engine::GameObject::Create("Debug")->AddComponent<zorvik::DebugTarloZorvik>();
    RunFrame();
    zorvik::DebugTarloZorvik::ToggleCinematicMode();
    ASSERT_TRUE(zorvik::DebugTarloZorvik::CinematicMode());
    // In cinematic mode even an armoury target pays the run, 5 coins at the call; in normal play
    // the same kind pays nothing, as the next test shows.
    EXPECT_EQ(Burst(MakeTarget(CoinTweenTarget::TweenTarget::ArmouryCoins, {}), 5), nullptr);
    EXPECT_FLOAT_EQ(RunCoins(), 5.0f);
    // Time runs on to show that no token was left in flight to raise CollectCoin later.
    RunSeconds(1.0, 0.05f);
    EXPECT_TRUE(collected.empty());
}

TEST_F(CoinTest, OtherCountersOnlyTickWhenAskedAndPayNothing) {
    CoinTweenTarget* armoury = MakeTarget(CoinTweenTarget::TweenTarget::ArmouryCoins, {-3.0f, 104.0f, 20.0f});
    engine::GameObject* counterObject = engine::GameObject::Create("ArmouryCoins");
    auto* counter = counterObject->AddComponent<zorvik::StatDisplay>();
    // Without blending, the displayed value jumps straight to its new figure and can be compared
    // exactly.
    counter->blendTime = 0.0f;
    counter->SetText(100.0f);
    armoury->counter = counter;
    // Bumping adds one per arriving coin: 100 + 3 = 103. The second burst has bump off and must
    // leave the figure there.
    Burst(armoury, 3, true);
    RunSeconds(1.0, 0.01f);
    EXPECT_FLOAT_EQ(counter->displayedValue, 103.0f);
    Burst(armoury, 3, false);
    RunSeconds(1.0, 0.01f);
    EXPECT_FLOAT_EQ(counter->displayedValue, 103.0f);
    EXPECT_FLOAT_EQ(RunCoins(), 0.0f);
    EXPECT_TRUE(collected.empty());
}

TEST_F(CoinTest, TokensFollowAMovingCounterAndFinishAtItsLastPointWhenItGoes) {
    Coin* last = Burst(hud, 1);
    // A lone token lands at about 0.533 s. The target moves at 0.45 s and is destroyed at 0.47 s,
    // both in mid-flight, and the last run reaches 0.78 s, past the landing.
    RunSeconds(0.45, 0.01f);
    hud->GetTransform()->SetPosition({6.0f, 104.0f, 20.0f});
    RunSeconds(0.02, 0.01f);
    EXPECT_FLOAT_EQ(last->lastTweenTaret.x, 6.0f);
    engine::GameObject::Destroy(hud->GetGameObject());
    RunFrame(0.01f);
    EXPECT_EQ(CoinTweenTarget::HudCoinTweenTarget(), nullptr) << "the slot reads as none";
    RunSeconds(0.3, 0.01f);
    EXPECT_FLOAT_EQ(RunCoins(), 1.0f) << "with no target the token still pays";
}

TEST_F(CoinTest, ARealTimeCounterKeepsTokensFlyingWhileTheGameIsPaused) {
    hud->realTime = true;
    Burst(hud, 2);
    // The pause comes after the spawn, so the tokens are already on their way when game time stops
    // and only real time can bring them home.
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(1.0, 0.01f);
    EXPECT_FLOAT_EQ(RunCoins(), 2.0f);
}

TEST_F(CoinTest, TheLastCounterEnabledOfAKindWins) {
    CoinTweenTarget* second = MakeTarget(CoinTweenTarget::TweenTarget::HudCoins, {});
    EXPECT_EQ(CoinTweenTarget::HudCoinTweenTarget(), second);
    // Switching off and on registers hud again, which puts it ahead of second although it was made
    // first.
    hud->SetEnabled(false);
    hud->SetEnabled(true);
    EXPECT_EQ(CoinTweenTarget::HudCoinTweenTarget(), hud);
}

TEST_F(CoinTest, DamagePaysPerWholeHitPointLostAndDeathPaysItsQuantity) {
    engine::GameObject* barrel = engine::GameObject::Create("Barrel");
    // Inactive while the parts are wired, so they wake with their template, quantity and health in
    // place. The death component is given no health and has to look it up, hence the warning
    // expected below.
    barrel->SetActive(false);
    auto* health = barrel->AddComponent<zorvik::Health>();
    health->MaxHealth(10.0f);
    auto* damaged = barrel->AddComponent<zorvik::CoinsOnDamaged>();
    damaged->coinTemplate = coinTemplate;
    damaged->health = health;
    auto* death = barrel->AddComponent<zorvik::CoinsOnDeath>();
    death->coinTemplate = coinTemplate;
    death->quantity = 4;
    barrel->SetActive(true);
    health->ResetHealth();
    EXPECT_TRUE(Logged("Barrel GetComponent<Health>.", engine::LogLevel::Warning)) << "its health was looked up";
    // No burst has run yet, so these 20 coins were pooled ahead of need.
    EXPECT_EQ(zorvik::ObjectPoolManager::GetAvailableCount(coinTemplate->GetGameObject()), 20);

    // Health is rounded up before it is compared: 10 - 3.5 = 6.5 counts as 7, so 10 - 7 = 3 coins.
    health->Damage(3.5f);
    RunSeconds(1.0, 0.01f);
    EXPECT_FLOAT_EQ(RunCoins(), 3.0f);
    health->Damage(0.3f);
    RunSeconds(1.0, 0.01f);
    EXPECT_FLOAT_EQ(RunCoins(), 3.0f) << "6.2 left still rounds up to 7";
    // The total goes from 3 to 3 + 4 = 7; paying for the last 7 points as well would give 14.
    health->Damage(100.0f);
    RunSeconds(1.5, 0.01f);
    EXPECT_FLOAT_EQ(RunCoins(), 7.0f) << "dead: the damage pays nothing, the death pays 4";
}

}  // namespace
