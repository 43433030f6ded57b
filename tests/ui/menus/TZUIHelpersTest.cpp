// The scene-bound UI actions in the booted game: the run-loss confirmation, leaving a level, the
// store shortcut, links and the support mail.
#include "ui/menus/TZUIHelpers.h"

#include <memory>
#include <optional>
#include <string>

#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "core/time/TimeController.h"
#include "economy/NotEnoughCurrencyOptionsPopup.h"
#include "economy/StoreMenu.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/services/LocalLinkService.h"
#include "engine/services/Services.h"
#include "engine/text/RichText.h"
#include "levels/LevelController.h"
#include "online/PlayFabManager.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/UiScene.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace {

using zorvik::StatCounter;
using zorvik::StatID;
using zorvik::TZUIHelpers;
using zorvik::UIMenuManager;
using zorvik::UIPopupMananger;

// Runs against the scenes the game really boots into, except for the link test, which never calls
// Boot and works on a bare fixture.
class TZUIHelpersTest : public testing_support::EngineTest {
protected:
    static std::string TopMenu() { return testing_support::TopMenuName(); }
    static bool RunUntil(const std::string& menuName, int maxFrames = 1500) {
        return testing_support::RunUntilMenu(menuName, maxFrames);
    }
    // Loads scene 0 and waits for the HUD first and the main menu second, in the order the boot
    // shows them. The second wait has its own, tutorial-sized frame limit. The function returns
    // void because ASSERT_TRUE needs that.
    void Boot() {
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(RunUntil(zorvik::Constants::Menus::HUDSimpleMenu));
        ASSERT_TRUE(RunUntil(zorvik::Constants::Menus::MainMenu, testing_support::kTutorialFrames));
        RunFrames(10);
    }
    // The text of the confirmation on top, or empty when none shows.
    static std::string Confirmation() {
        // Reading the text advances the game by 20 frames to let the popup come up, so every call
        // moves time on. Callers that need the text more than once should keep the string.
        RunFrames(20);
        const UIMenuManager* layer = UIPopupMananger::GetInstance();
        const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
        const zorvik::GenericPopup* popup = top ? top->GetGameObject()->GetComponent<zorvik::GenericPopup>() : nullptr;
        // Both conditions matter: the top element must carry a GenericPopup and the layer must
        // report a popup as showing. A missing layer, an empty top or another kind of popup all
        // end in an empty string.
        return popup && UIPopupMananger::IsShowingPopup() ? popup->info->GetText() : std::string();
    }
    // Writes all three run counters on each call, so no amount from an earlier case leaks into the
    // next dialog.
    static void SetRun(int coins, int gems, int score) {
        StatCounter::GetStatCounter(StatID::ModeRunCoins)->SetIntValue(coins);
        StatCounter::GetStatCounter(StatID::ModeRunGems)->SetIntValue(gems);
        StatCounter::GetStatCounter(StatID::ModeRunScore)->SetIntValue(score);
    }
};

TEST_F(TZUIHelpersTest, TheConfirmationNamesWhatTheRunWouldLose) {
    Boot();
    int ran = 0;
    SetRun(0, 0, 0);
    TZUIHelpers::ShowAbortMissionConfirmationDialog("ID_ABORT_MISSION_TEXT", [&ran] { ++ran; });
    // Checked before any frame has run, so the action must have been called inside the dialog
    // request itself.
    EXPECT_EQ(ran, 1) << "nothing to lose: at once";
    EXPECT_EQ(Confirmation(), "");

    SetRun(12345, 3, 0);
    TZUIHelpers::ShowAbortMissionConfirmationDialog("ID_ABORT_MISSION_TEXT", [&ran] { ++ran; });
    // The expected text is built with the same formatter as the game's, coins first and gems
    // second, joined by a comma and a space.
    const std::string loss =
        zorvik::VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyCoins, 12345, "#,##0") + ", " +
        zorvik::VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyGems, 3, "#,##0");
    // Guards the expectation itself: 12345 under "#,##0" has to come out grouped as 12,345, or the
    // comparison below would prove little.
    EXPECT_NE(loss.find("12,345"), std::string::npos) << loss;
    EXPECT_NE(Confirmation().find(loss), std::string::npos) << Confirmation();
    EXPECT_EQ(ran, 1) << "the action waits for the answer";

    // Requested while the previous confirmation is still unanswered; Confirmation reads whichever
    // popup is on top, so it sees the new one.
    SetRun(0, 0, 40);
    TZUIHelpers::ShowAbortMissionConfirmationDialog("ID_ABORT_MISSION_TEXT", [&ran] { ++ran; });
    const std::string text = Confirmation();
    EXPECT_NE(text.find("40"), std::string::npos) << text;
    // Searches the whole message, so the wording around the amount must not contain a comma and a
    // space either.
    EXPECT_EQ(text.find(", "), std::string::npos) << "a score alone has no separator: " << text;
}

// The menu scene's armoury is asked for by the loading road's closing action, which also releases
// the pause.
TEST_F(TZUIHelpersTest, LeavingALevelKeepsGameTimePausedUntilTheArmouryIsShown) {
    Boot();
    int aborted = 0;
    zorvik::LevelController::onLevelAbort.Add(nullptr, [&aborted] { ++aborted; });
    auto* helpers = engine::GameObject::Create("Helpers")->AddComponent<TZUIHelpers>();
    helpers->AbortMission();
    // The abort event fires within the call, before the first frame of the load.
    EXPECT_EQ(aborted, 1);
    int pausedFrames = 0;
    // The 1500 frame limit turns a pause that is never released into a failed check below instead
    // of an endless loop.
    while (zorvik::TimeController::Paused() && pausedFrames < 1500) {
        RunFrame();
        ++pausedFrames;
    }
    EXPECT_GT(pausedFrames, 1) << "held across the load";
    EXPECT_FALSE(zorvik::TimeController::Paused());
    // Looked at only after the pause has gone, so the menu scene must already be the active one by
    // then.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), zorvik::UIFlowController::MenuSceneName());
}

TEST_F(TZUIHelpersTest, TheCoinShortcutOutsideTheArmouryOpensTheCoinPacks) {
    Boot();
    auto* helpers = engine::GameObject::Create("Helpers")->AddComponent<TZUIHelpers>();
    // Boot leaves the main menu on top, so this takes the route for a player who is not in the
    // armoury.
    helpers->ShowStoreFocused(zorvik::StoreSection::Coins);
    RunFrames(5);
    const auto* popup = zorvik::NotEnoughCurrencyOptionsPopup::GetInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IAPTitleText->GetGameObject()->ActiveSelf()) << "the store form";
}

// With a store popup template on the popup layer: the store opens at a section without blending,
// and the shortcut with the store already on top only scrolls it, blended.
TEST_F(TZUIHelpersTest, TheShortcutOnAnOpenStoreOnlyScrollsIt) {
    Boot();
    engine::GameObject* storeTemplate = engine::Templates::Build("StoreMenu", [](engine::GameObject& root) {
        ui_scene::AddMenu(&root, 0.1f, 0.1f);
        root.AddComponent<zorvik::StoreMenu>();
    });
    // The layer already exists after Boot, so the template is added to the live one. Popups are
    // found by template name, which is why the root must be called "StoreMenu".
    UIPopupMananger::GetInstance()->menusTemplates.emplace_back(storeTemplate);

    auto* helpers = engine::GameObject::Create("Helpers")->AddComponent<TZUIHelpers>();
    // The static call opens the store directly, while the helper call further down is the shortcut
    // under test.
    zorvik::StoreMenu::ShowStoreFocused(zorvik::StoreSection::Coins);
    RunFrames(20);
    ASSERT_TRUE(UIPopupMananger::IsCurrentPopup("StoreMenu"));
    auto* store = UIPopupMananger::GetInstance()->GetCurrentMenu()->GetGameObject()->GetComponent<zorvik::StoreMenu>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->focusedSection, zorvik::StoreSection::Coins);
    EXPECT_FALSE(store->focusBlended);

    helpers->ShowStoreFocused(zorvik::StoreSection::Gems);
    RunFrames(20);
    // The same pointer as before shows that no second store was instantiated; only the section and
    // the blend flag may differ.
    EXPECT_EQ(UIPopupMananger::GetInstance()->GetCurrentMenu()->GetGameObject()->GetComponent<zorvik::StoreMenu>(), store);
    EXPECT_EQ(store->focusedSection, zorvik::StoreSection::Gems);
    EXPECT_TRUE(store->focusBlended);
    EXPECT_EQ(zorvik::NotEnoughCurrencyOptionsPopup::GetInstance(), nullptr) << "no pack popup";
}

TEST_F(TZUIHelpersTest, LinksAndTheSupportMailGoThroughTheLinkService) {
    // The test shares ownership of the service it installs, so it can read back the recorded mails
    // and links.
    auto links = std::make_shared<engine::LocalLinkService>();
    engine::Services::SetLinks(links);
    auto* helpers = engine::GameObject::Create("Helpers")->AddComponent<TZUIHelpers>();

    // Sent before the login on purpose: the first mail must carry a dash for the user id and the
    // second one the real id.
    helpers->SendSupportEmail();
    // Empty until the callback runs, so a login that never answers also fails the check, just as a
    // refused one does.
    std::optional<bool> loggedIn;
    zorvik::PlayFabManager::LoginWithDeviceID([&](bool ok) { loggedIn = ok; }, true, {});
    RunFrames(3);
    ASSERT_TRUE(loggedIn.value_or(false));
    const std::string uid = zorvik::PlayFabManager::PlayFabId();
    helpers->SendSupportEmail();
    // Stops the test here when a mail is missing, as the lines below index both entries.
    ASSERT_EQ(links->Mails().size(), 2u);
    EXPECT_EQ(links->Mails()[0].recipient, TZUIHelpers::supportMailAddress());
    const std::string& subject = links->Mails()[0].subject;
    // A search that may only match at position 0 is a prefix test. The prefix ends after the
    // second dot, so the last part of the version is left open.
    EXPECT_EQ(subject.rfind("VA2 Support/Feedback | version: v1.140.", 0), 0u) << subject;
    EXPECT_TRUE(subject.ends_with(" | uid: -")) << subject;
    EXPECT_TRUE(links->Mails()[1].subject.ends_with(" | uid: " + uid)) << links->Mails()[1].subject;

    helpers->ShareGameOnTwitter();
    ASSERT_EQ(links->OpenedUrls().size(), 1u);
    const std::string& tweet = links->OpenedUrls()[0];
    // The text must arrive percent-encoded: %27 is the apostrophe, %20 the space and %23 the hash
    // sign. An unencoded hash would begin the URL's fragment and cut the query short.
    EXPECT_EQ(tweet.rfind(TZUIHelpers::tweetComposerAddress() + "?text=I%27m%20playing%20%23TarloZorvik2.", 0), 0u)
        << tweet;
}

}  // namespace
