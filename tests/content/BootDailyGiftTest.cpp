// The daily gift and the reward doubler in the booted game: the gift button on the main menu plays
// its video, gift popup, case and reminder question through, and the next run still counts down;
// the doubler's product, upsell popup and the store's display of its state come with the content.
#include <string>

#include "core/save/Constants.h"
#include "economy/BillingManager.h"
#include "economy/DailyAdWatchUIHelper.h"
#include "economy/InAppPurchase.h"
#include "economy/RewardDoublerActivatedDisplay.h"
#include "economy/RewardDoublerManager.h"
#include "economy/RewardDoublerPurchase.h"
#include "economy/RewardDoublerUpsellPopup.h"
#include "economy/RewardedVideoRewardManager.h"
#include "economy/ShopItem.h"
#include "economy/StoreMenu.h"
#include "engine/core/Statics.h"
#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "items/CrateRewardPopup.h"
#include "items/RewardContainer.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/input/UIElement.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::Constants;
using zorvik::DailyAdWatchUIHelper;
using Manager = zorvik::RewardedVideoRewardManager;

// Helpers shared by both tests. The lookups return raw pointers into the scenes of the current
// run, so anything fetched before Reboot has to be fetched again after it, as the first test does
// with the gift button.
class BootDailyGiftTest : public testing_support::EngineTest {
protected:
    // Looks only at the popup layer's current menu: a popup of kind T that is covered by another
    // gives null, just as an empty layer or one not yet made does.
    template <class T>
    static T* ShownPopup() {
        const zorvik::UIMenuManager* layer = zorvik::UIPopupMananger::GetInstance();
        const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
        return top ? top->GetGameObject()->GetComponent<T>() : nullptr;
    }

    // Waits up to `frames` for a popup of the kind on top of the popup layer.
    template <class T>
    static T* WaitForPopup(int frames) {
        // Looks first and runs a frame afterwards, so a popup already on top is returned without
        // time moving on. With frames = 30 the looks come after 0 to 29 frames.
        for (int i = 0; i < frames; ++i) {
            if (T* popup = ShownPopup<T>()) return popup;
            RunFrame();
        }
        return nullptr;
    }

    // Null if the menu, its child or the component is absent, so callers assert the result before
    // using it. The button is found by its object name in the content, which has to stay
    // "DailyGiftButton".
    static DailyAdWatchUIHelper* GiftButton() {
        zorvik::UIMenu* menu = zorvik::UIMenuManager::GetInstance()->GetMenu(Constants::Menus::MainMenu);
        engine::Transform* button = menu ? menu->GetTransform()->Find("DailyGiftButton") : nullptr;
        return button ? button->GetGameObject()->GetComponent<DailyAdWatchUIHelper>() : nullptr;
    }

    static std::string Text(const char* key) { return zorvik::LocalisationManager::GetLocalisedString(key); }

    // Restarts the game inside one process. The order matters: statics are dropped first, then the
    // data path is pointed at this test's folder again, and only then does the scene load, so the
    // new run reads what the earlier one saved. A failed ASSERT leaves this helper only; the
    // calling test carries on to its own checks.
    void Reboot() {
        engine::Statics::ResetAll();
        engine::Paths::SetPersistentDataPath(DataDir());
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, 1200));
    }
};

TEST_F(BootDailyGiftTest, TheMenusGiftPlaysThroughAndTheNextRunStillCountsDown) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    ASSERT_TRUE(testing_support::RunUntilMenu(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
    ASSERT_NE(Manager::GetInstance(), nullptr) << "made by the initialisation scene";
    DailyAdWatchUIHelper* button = GiftButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->gift.Get(), nullptr);
    ASSERT_NE(button->dailyRewards.Get(), nullptr);
    RunFrame();
    EXPECT_EQ(button->text->GetText(), Text("ID_FREE_GIFT"));
    EXPECT_NE(button->element->State(), zorvik::UIElement::UIElementState::Disabled);

    // Calls the button's handler directly instead of tapping the screen, so this covers the flow
    // behind the button and not its hit area.
    button->StartRewardedVideoAd();
    zorvik::GenericPopup* earned = nullptr;
    for (int i = 0; i < 900 && !earned; ++i) {
        RunFrame();
        zorvik::GenericPopup* top = ShownPopup<zorvik::GenericPopup>();
        // The type alone is not enough, as other messages use GenericPopup too; the localised text
        // singles out the one that announces the reward.
        if (top && top->info && top->info->GetText() == Text("ID_FREE_GIFT_AD_WATCH_EARNED")) earned = top;
    }
    ASSERT_NE(earned, nullptr) << "the local network's video ends with a reward";
    earned->CenterPressed();
    zorvik::CrateRewardPopup* crate = WaitForPopup<zorvik::CrateRewardPopup>(30);
    ASSERT_NE(crate, nullptr);
    // The player taps through the reveals until the case's popup closes.
    const engine::Ref<zorvik::CrateRewardPopup> opening{crate};
    // Closing can destroy the popup between two frames. The Ref then reads as none, where the raw
    // pointer would dangle, so the handle is tested before each use, here and in the assertion
    // below.
    for (int i = 0; i < 1200 && opening && !opening->Dismissed(); ++i) {
        opening->OnPressed();
        RunFrame();
    }
    ASSERT_TRUE(!opening || opening->Dismissed());
    zorvik::GenericPopup* question = nullptr;
    bool sawSummary = false;
    for (int i = 0; i < 600 && !question; ++i) {
        RunFrame();
        zorvik::GenericPopup* top = ShownPopup<zorvik::GenericPopup>();
        // Matches a word of the displayed text, not a key, so it depends on the English wording
        // containing "reminder" in lower case.
        if (top && top->info && top->info->GetText().find("reminder") != std::string::npos) question = top;
        // The summary of the case goes first.
        if (!top && zorvik::UIPopupMananger::IsCurrentPopup(Constants::Popups::CrateRewardSummaryPopup)) {
            sawSummary = true;
            RunFrames(30);
            // The current menu is read again here because 30 frames have passed since the check:
            // what gets dismissed is whatever is on top now.
            zorvik::UIPopupMananger::DismissObject(zorvik::UIPopupMananger::GetInstance()->GetCurrentMenu()->GetGameObject(),
                                                   zorvik::UIMenuManager::TransitionType::Forward);
        }
    }
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(sawSummary) << "the question waits for the case's summary instead of replacing it";
    question->RightPressed();
    RunFrames(60);
    EXPECT_FALSE(Manager::PrimaryRewardAvailable());

    Reboot();
    // The old pointer belonged to the run before the restart.
    button = GiftButton();
    ASSERT_NE(button, nullptr);
    RunFrames(5);
    EXPECT_FALSE(Manager::PrimaryRewardAvailable()) << "a restart does not bring the gift back";
    // The gift was taken moments ago, so nearly the whole wait must remain: 23.9 hours left would
    // pass, while a timer lost in the restart and reading 0 would fail.
    EXPECT_GT(Manager::GetTimeToNextPrimaryReward().TotalHours(), 23.0);
    // Compared only for being different, since the text of a running countdown has no fixed value
    // to expect.
    EXPECT_NE(button->text->GetText(), Text("ID_FREE_GIFT"));
    EXPECT_EQ(button->element->State(), zorvik::UIElement::UIElementState::Disabled);
}

TEST_F(BootDailyGiftTest, TheDoublersProductAndUpsellComeWithTheContent) {
    ASSERT_TRUE(testing_support::BootIntoTheFirstLevel());
    // Purchase behaviour and shop entry are components on the product's own object, so this single
    // lookup by id serves the checks that follow.
    zorvik::InAppPurchase* product = zorvik::BillingManager::GetInAppPurchase("RewardDoubler");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->productType, zorvik::InAppPurchase::ProductType::NonConsumable);
    EXPECT_EQ(product->currencyType, zorvik::CurrencyType::VirtualCurrency);
    EXPECT_EQ(product->virtualCurrencyId, zorvik::StatID::CurrencyGems);
    EXPECT_NE(product->GetComponent<zorvik::RewardDoublerPurchase>(), nullptr);
    const zorvik::ShopItem* shopItem = product->GetComponent<zorvik::ShopItem>();
    ASSERT_NE(shopItem, nullptr);
    EXPECT_NE(shopItem->iconTemplate.Get(), nullptr);
    EXPECT_EQ(product->Title(), "Reward Doubler");

    zorvik::RewardDoublerUpsellPopup* popup = zorvik::RewardDoublerUpsellPopup::Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->purchase.Get(), product);
    // Exactly 1 rules out both a missing icon and one added twice.
    EXPECT_EQ(popup->iapIconParent->GetChildCount(), 1);
    // Dismissed without buying, so the check after it shows that merely seeing the offer does not
    // switch the doubler on. The frames in between let the popup leave before the store is opened.
    popup->Dismiss();
    RunFrames(30);
    EXPECT_FALSE(zorvik::RewardDoublerManager::RewardDoublerEnabled());

    // The store shows the doubler's state.
    zorvik::StoreMenu::ShowStore();
    RunFrames(30);
    auto* store = ShownPopup<zorvik::StoreMenu>();
    ASSERT_NE(store, nullptr);
    engine::Transform* shown = store->GetTransform()->Find("Header/RewardDoublerDisplay");
    ASSERT_NE(shown, nullptr);
    const auto* display = shown->GetGameObject()->GetComponent<zorvik::RewardDoublerActivatedDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->notActive->ActiveSelf());
    EXPECT_FALSE(display->active->ActiveSelf());
    // No frame runs between the activation and the two checks, so the display has to swap its
    // objects during this call and not in a later update.
    zorvik::RewardDoublerManager::ActivateOneTimeRewardDoubler();
    EXPECT_FALSE(display->notActive->ActiveSelf());
    EXPECT_TRUE(display->active->ActiveSelf());
}

}  // namespace
