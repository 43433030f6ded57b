// Advertising in the booted game: the manager comes with the initialisation scene, both waterfalls
// hold the vendor's network and the provider that never serves, and the network starts with the
// game identifier of its setting.
#include <string>

#include "core/save/Constants.h"
#include "core/startup/DebugTarloZorvik.h"
#include "economy/AdManager.h"
#include "economy/EngineVendorAdProvider.h"
#include "economy/IronSourceAdProvider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/Services.h"
#include "support/EngineTest.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"

namespace {

using zorvik::AdManager;

class AdBootTest : public testing_support::EngineTest {};

TEST_F(AdBootTest, TheBootedGameStartsTheNetworkAndCarriesBothWaterfalls) {
    engine::SceneManager::LoadScene(0);
    bool atMenu = false;
    // The 2400 frames are an upper bound: the loop ends on the first frame that shows the main
    // menu, and running out leaves atMenu false for the assertion after it to stop the test.
    for (int frame = 0; frame < 2400 && !atMenu; ++frame) {
        RunFrame();
        // Looked up again after each frame because the boot may not have made the menu manager
        // yet. A null manager or menu simply counts as not there.
        const zorvik::UIMenuManager* manager = zorvik::UIMenuManager::GetInstance();
        const zorvik::UIMenu* menu = manager ? manager->GetCurrentMenu() : nullptr;
        atMenu = menu && menu->GetGameObject()->GetName() == zorvik::Constants::Menus::MainMenu;
    }
    ASSERT_TRUE(atMenu);

    AdManager* manager = AdManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    auto* vendor = manager->GetGameObject()->GetComponent<zorvik::EngineVendorAdProvider>();
    auto* none = manager->GetGameObject()->GetComponent<zorvik::IronSourceAdProvider>();
    ASSERT_NE(vendor, nullptr);
    ASSERT_NE(none, nullptr);
    // Order matters here as well as content: the vendor's provider has to be entry 0 and the other
    // one entry 1, in both lists.
    for (const auto* list : {&AdManager::rewardedVideoProviders, &AdManager::interstitialProviders}) {
        ASSERT_EQ(list->size(), 2u);
        EXPECT_EQ((*list)[0].Get(), vendor);
        EXPECT_EQ((*list)[1].Get(), none);
    }

    // The checks below read the concrete local service, so the cast has to succeed first; it gives
    // null if a different service is installed.
    auto* local = dynamic_cast<engine::LocalAdService*>(&engine::Services::Ads());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->GameId(), "3051247");
    EXPECT_EQ(local->TestMode(), zorvik::DebugTarloZorvik::IsDebugBuild());
    EXPECT_EQ(local->KindOf("interstitialStartLevel"), engine::AdKind::Interstitial);
    EXPECT_EQ(local->KindOf("rewardDoubler"), engine::AdKind::Rewarded);
    EXPECT_TRUE(AdManager::HasRewardedVideoReady("rewardDoubler"));
}

}  // namespace
