// The wallet in the booted game: its managers come with the initialisation scene, the currencies are
// saved, and the main menu carries the energy countdown.
#include <string>

#include "core/save/Constants.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/SaveStatsManager.h"
#include "core/save/StatCounter.h"
#include "economy/BillingManager.h"
#include "economy/EnergyManager.h"
#include "economy/InAppPurchase.h"
#include "economy/EnergyTimerDisplay.h"
#include "economy/VirtualCurrencyManager.h"
#include "economy/VirtualCurrencyPurchase.h"
#include "engine/io/Device.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::StatID;
using zorvik::VirtualCurrencyManager;

class EconomyBootTest : public testing_support::EngineTest {
protected:
    // Returns the name of the game object that holds the current menu. It gives an empty string
    // while there is no menu manager or no current menu, so it can be polled from the first frames
    // of the boot.
    static std::string TopMenu() {
        const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
        const zorvik::UIMenu* menu = manager ? manager->GetCurrentMenu() : nullptr;
        return menu ? menu->GetGameObject()->GetName() : std::string();
    }

    // Steps the game until the named menu is on top and has finished its transition, or until
    // maxFrames have run. A frame runs before the first check, so at least one passes even if the
    // menu is already up. The name must not be empty: an empty one would match a missing manager,
    // and the transition check would then go through a null pointer.
    static bool RunUntil(const std::string& menuName, int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            RunFrame();
            if (TopMenu() == menuName && !zorvik::UIMenuManager::GetInstance()->Transitioning()) return true;
        }
        return false;
    }
};

TEST_F(EconomyBootTest, TheBootedGameKeepsTheWalletAndShowsTheEnergyCountdown) {
    // Offline, the server clock keeps the device's time; its first correction (the loopback service
    // answers from the machine's clock) would move the energy timer by months.
    engine::Device::SetReachability(engine::InternetReachability::NotReachable);
    engine::SceneManager::LoadScene(0);
    // The two waits also fix the order: the boot has to pass through this menu before it reaches
    // the main menu. They are assertions because nothing below makes sense without a finished
    // boot.
    ASSERT_TRUE(RunUntil(zorvik::Constants::Menus::HUDSimpleMenu));
    ASSERT_TRUE(RunUntil(zorvik::Constants::Menus::MainMenu, testing_support::kTutorialFrames));

    ASSERT_NE(VirtualCurrencyManager::GetInstance(), nullptr);
    EXPECT_EQ(VirtualCurrencyManager::GetCurrencyTextMaterial(StatID::CurrencyGems)->GetName(), "CurrencyTextGems");
    EXPECT_EQ(VirtualCurrencyManager::GetCurrencyTextOnTopMaterial(StatID::CurrencyEnergy)->GetName(),
              "CurrencyTextEnergyOnTop");
    // Running counters are merged by their changes, while the starting amount below takes the
    // larger value, so a merge does not add up two starting amounts.
    for (const char* saved : {"CurrencyCoins", "EarnedCurrencyEnergy", "SpentCurrencyGems", "GiftCurrencyGems"})
        EXPECT_EQ(zorvik::SaveStatsManager::GetMergeMethod(saved), zorvik::MergeMethod::AddChange) << saved;
    EXPECT_EQ(zorvik::SaveStatsManager::GetMergeMethod("StartCurrencyGems"), zorvik::MergeMethod::Max);

    // A fresh game's energy starts at its free cap: the countdown is hidden.
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyEnergy), 10);
    RunSeconds(1.5);
    const engine::GameObject* widget = engine::GameObject::Find("EnergyTimer");
    ASSERT_NE(widget, nullptr);
    const auto* display = widget->GetComponent<zorvik::EnergyTimerDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->visible);

    // Spending 3 of the 10 units drops the balance below the cap, which brings the countdown back.
    // The callback ignores its result because the balance of 7 checked below shows whether the
    // purchase went through.
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(StatID::CurrencyEnergy, 3, "Play_Beach01", "",
                                                           [](bool, const std::string&) {}, true, "startLevelEnergy",
                                                           true);
    // A second and a half is far less than a recharge period, so no unit comes back before the
    // balance is read.
    RunSeconds(1.5);
    EXPECT_TRUE(display->visible);
    EXPECT_EQ(zorvik::StatCounter::GetStatCounter(StatID::CurrencyEnergy)->IntValue(), 7);
}

TEST_F(EconomyBootTest, TheBootedGameSellsCoinPacksForGems) {
    engine::Device::SetReachability(engine::InternetReachability::NotReachable);
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(RunUntil(zorvik::Constants::Menus::MainMenu, testing_support::kTutorialFrames));

    zorvik::InAppPurchase* pack = zorvik::BillingManager::GetInAppPurchase("pack.coins_small");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Title(), "Pile of Coins");
    const auto coinPacks = VirtualCurrencyManager::GetVirtualCurrencyInAppPurchases(StatID::CurrencyCoins, 0, true);
    EXPECT_EQ(coinPacks.size(), 4u);
    EXPECT_TRUE(VirtualCurrencyManager::GetVirtualCurrencyInAppPurchases(StatID::CurrencyGems, 0, false).empty())
        << "gems are only earned by video";

    using Source = VirtualCurrencyManager::VirutalCurrencySourceType;
    // Tops the gems up to exactly 60, whatever a new game starts with: a balance of 20 would get
    // 40 more. The starting balance must not exceed 60, or the amount would be negative.
    VirtualCurrencyManager::SourceCurrency(StatID::CurrencyGems, 60 - VirtualCurrencyManager::GetTotal(StatID::CurrencyGems),
                                           Source::Debug);
    // Read just before the purchase, so the gain of 500 is measured without fixing the starting
    // balance.
    const int coins = VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins);
    bool answered = false;
    // No frame runs between this call and the checks, so the purchase has to finish and call back
    // before it returns. The flag takes the reported result, so it stays false both when no answer
    // comes and when the purchase fails. The price of 50 gems takes 60 down to 10.
    zorvik::BillingManager::InitiateInAppPurchase("pack.coins_small", [&answered](bool ok, const std::string&) { answered = ok; },
                                                  "");
    EXPECT_TRUE(answered);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyGems), 10);
    EXPECT_EQ(VirtualCurrencyManager::GetTotal(StatID::CurrencyCoins), coins + 500);
}

}  // namespace
