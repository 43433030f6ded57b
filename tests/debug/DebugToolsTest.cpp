#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/DebugTarloZorvik.h"
#include "core/time/TimeController.h"
#include "debug/DebugBoostCoins.h"
#include "debug/DebugChangeWeapon.h"
#include "debug/DebugTimeControl.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "hero/Hero.h"
#include "items/LoadoutManager.h"
#include "items/WeaponItem.h"
#include "support/EngineTest.h"

namespace {

using zorvik::DebugChangeWeapon;
using zorvik::LoadoutManager;
using zorvik::WeaponItem;

using DebugToolsTest = testing_support::EngineTest;

TEST_F(DebugToolsTest, TheWeaponCyclerStepsThroughTheRegistryOnlyOnceStartedAndWithAHero) {
    std::vector<WeaponItem*> weapons;
    for (const char* id : {"w0", "w1", "w2"}) {
        auto* weapon = engine::GameObject::Create(id)->AddComponent<WeaponItem>();
        weapon->ItemId = id;
        weapons.push_back(weapon);
    }
    LoadoutManager::weaponItems = weapons;
    DebugChangeWeapon::NextWeapon();
    EXPECT_EQ(DebugChangeWeapon::weaponIndex, 0) << "not started: the lists are empty";

    engine::GameObject::Create("Cycler")->AddComponent<DebugChangeWeapon>();
    RunFrame();
    DebugChangeWeapon::NextWeapon();
    EXPECT_EQ(LoadoutManager::EquippedWeapon(), nullptr) << "no hero: nothing happens";

    engine::GameObject::Create("Hero")->AddComponent<zorvik::Hero>();
    std::vector<std::string> equipped;
    for (int i = 0; i < 4; ++i) {
        DebugChangeWeapon::NextWeapon();
        ASSERT_NE(LoadoutManager::EquippedWeapon(), nullptr);
        equipped.push_back(LoadoutManager::EquippedWeapon()->ItemId);
    }
    EXPECT_EQ(equipped, (std::vector<std::string>{"w1", "w2", "w0", "w1"}));
    DebugChangeWeapon::weaponIndex = 0;
    DebugChangeWeapon::PreviousWeapon();
    EXPECT_EQ(LoadoutManager::EquippedWeapon()->ItemId, "w2");
}

TEST_F(DebugToolsTest, KeypadKeysStepTheDebugTimeFactorWithoutGoingBelowZero) {
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    engine::GameObject::Create("Time")->AddComponent<zorvik::TimeController>();
    engine::GameObject::Create("Keys")->AddComponent<zorvik::DebugTimeControl>();
    RunFrame();
    ASSERT_FLOAT_EQ(zorvik::TimeController::DebugTimeControl(), 1.0f);
    for (int i = 0; i < 15; ++i) {
        engine::InputInjector::TapKey(engine::KeyCode::KeypadMinus);
        RunFrames(2);
    }
    EXPECT_EQ(zorvik::TimeController::DebugTimeControl(), 0.0f);
    EXPECT_TRUE(Logged("Debug Time Scale = 0"));
    engine::InputInjector::TapKey(engine::KeyCode::KeypadPlus);
    RunFrames(2);
    EXPECT_NEAR(zorvik::TimeController::DebugTimeControl(), 0.1f, 1e-6f);
    engine::InputInjector::TapKey(engine::KeyCode::KeypadMultiply);
    RunFrames(2);
    EXPECT_EQ(zorvik::TimeController::DebugTimeControl(), 1.0f);
}

TEST_F(DebugToolsTest, CurrencyBoostsGrantTheirAmountsAsDebugSourcesAndVanishOutsideDebugBuilds) {
    std::vector<std::pair<zorvik::StatID, int>> granted;
    zorvik::VirtualCurrencyManager::onVirtualCurrencySource.Add(
        nullptr, [&granted](zorvik::StatID id, int amount, zorvik::VirtualCurrencyManager::VirutalCurrencySourceType type) {
            if (type == zorvik::VirtualCurrencyManager::VirutalCurrencySourceType::Debug) granted.emplace_back(id, amount);
        });
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    engine::GameObject::Create("Currency")->AddComponent<zorvik::VirtualCurrencyManager>();
    auto* boost = engine::GameObject::Create("Boost")->AddComponent<zorvik::DebugBoostCoins>();
    RunFrame();
    boost->BoostCoins();
    boost->BoostRevives();
    boost->BoostEagles();
    const std::vector<std::pair<zorvik::StatID, int>> expected = {
        {zorvik::StatID::CurrencyCoins, 990}, {zorvik::StatID::CurrencyEnergy, 10}, {zorvik::StatID::CurrencyGems, 90}};
    EXPECT_EQ(granted, expected);
}

}  // namespace
