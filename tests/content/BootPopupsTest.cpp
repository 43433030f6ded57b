// The popups of the booted game: the back key asks before quitting, the answer buttons take
// touches, the in-game settings open over the menu, and the soak answers the rate prompt.
#include <string>

#include "audiofx/AudioVolumeControl.h"
#include "core/prompts/PlayerPrefKeys.h"
#include "core/prompts/RateGamePopup.h"
#include "core/runtime/QualitySettingsManager.h"
#include "core/save/Constants.h"
#include "core/save/StatCounter.h"
#include "core/startup/DebugTarloZorvik.h"
#include "core/time/SessionManager.h"
#include "debug/DebugSoakTest.h"
#include "engine/input/InputInjector.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/RichText.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "support/EngineTest.h"
#include "support/MenuWaits.h"
#include "ui/input/UIElement.h"
#include "ui/input/UIMusicMuteToggle.h"
#include "ui/input/UISoundMuteToggle.h"
#include "ui/localisation/LanguageButton.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"
#include "ui/widgets/StretchyBubbleBackground.h"

namespace {

using zorvik::Constants;
using zorvik::GenericPopup;
using zorvik::UIMenuManager;
using zorvik::UIPopupMananger;

// Boots to the main menu and drives the popups by key presses and touches, then checks what is
// shown and what the answer changed. Popups live on their own layer, with its own menu stack,
// beside the main menu manager; so a test can ask for the top popup and the top menu separately.
// Tests that close a popup hold it in an engine reference, which turns false once the popup is
// destroyed, where a raw pointer would dangle.
class BootPopupsTest : public testing_support::EngineTest {
protected:
    static std::string TopMenu() { return testing_support::TopMenuName(); }

    static bool RunUntil(const std::string& menuName, int maxFrames = 1200) {
        return testing_support::RunUntilMenu(menuName, maxFrames);
    }

    // The first run plays the tutorial and then comes to the main menu.
    static void BootToMainMenu() {
        // The tutorial's HUD has to be seen before the long wait for the main menu starts, so a
        // boot that stalls fails within 1200 frames and not after the whole tutorial allowance.
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(RunUntil(Constants::Menus::HUDSimpleMenu));
        ASSERT_TRUE(RunUntil(Constants::Menus::MainMenu, testing_support::kTutorialFrames));
        RunFrames(10);
    }

    // Null covers three cases: no popup layer yet, nothing on its stack, or a top popup of another
    // kind, such as the settings, which carries no GenericPopup.
    static GenericPopup* ShownPopup() {
        const UIMenuManager* layer = UIPopupMananger::GetInstance();
        const zorvik::UIMenu* top = layer ? layer->GetCurrentMenu() : nullptr;
        return top ? top->GetGameObject()->GetComponent<GenericPopup>() : nullptr;
    }

    // Asks for the state in the hierarchy, so a button that is itself on but sits under a parent
    // that is off counts as not shown. Null counts as not shown too.
    static bool Shown(const engine::Component* component) {
        return component && component->GetGameObject()->ActiveInHierarchy();
    }

    // Takes any component, so buttons and bare transforms both work; only the position of its
    // object is used. The projection through the UI camera makes this a real touch on whatever
    // lies at that point.
    static void TapOn(const engine::Component* target) {
        const engine::GameObject* cameraObject = engine::GameObject::Find("UICamera");
        ASSERT_NE(cameraObject, nullptr);
        const engine::Vector3 p =
            cameraObject->GetComponent<engine::Camera>()->WorldToScreenPoint(target->GetTransform()->GetPosition());
        Tap({p.x, p.y});
    }
};

TEST_F(BootPopupsTest, EscapeAsksBeforeQuittingAndNoKeepsTheGameRunning) {
    BootToMainMenu();
    ASSERT_FALSE(UIPopupMananger::IsShowingPopup());

    engine::InputInjector::TapKey(engine::KeyCode::Escape);
    RunSeconds(1.0);
    GenericPopup* popup = ShownPopup();
    ASSERT_NE(popup, nullptr) << "Escape shows the exit question";
    EXPECT_EQ(popup->GetGameObject()->GetName(), Constants::Popups::GenericPopup);
    EXPECT_EQ(popup->info->GetText(), "Are you sure you want to quit?");
    // A question with two answers uses the left and right buttons. The centre button, the dismiss
    // button and the loading icon must all be off, which leaves No and Exit as the touches on
    // offer.
    EXPECT_TRUE(Shown(popup->leftButton.Get()));
    EXPECT_TRUE(Shown(popup->rightButton.Get()));
    EXPECT_FALSE(Shown(popup->centerButton.Get()));
    EXPECT_FALSE(popup->dismissButton->ActiveInHierarchy());
    EXPECT_FALSE(popup->loadingIcon->ActiveInHierarchy());
    EXPECT_EQ(popup->leftText->GetText(), "No");
    EXPECT_EQ(popup->rightText->GetText(), "Exit");
    // Compares widths only: the bubble's content must be wider than the text it holds.
    EXPECT_GT(popup->background->contentBounds.Size().x, popup->info->GetBounds().Size().x)
        << "the bubble wraps the text";
    EXPECT_FALSE(Logged("has no bubble renderer"));

    // A second back press while the question is up asks nothing more.
    const engine::Ref<GenericPopup> asked(popup);
    engine::InputInjector::TapKey(engine::KeyCode::Escape);
    RunSeconds(0.5);
    // The same object and a stack of one together rule out both a replaced question and a second
    // one laid on top of it.
    EXPECT_EQ(ShownPopup(), asked.Get());
    EXPECT_EQ(UIPopupMananger::GetInstance()->MenuStack().size(), 1u);

    TapOn(popup->leftButton.Get());
    RunSeconds(1.0);
    // From here on the raw popup pointer must not be used, since its object is gone; only the
    // reference can still be asked.
    EXPECT_FALSE(asked) << "No takes the question away";
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_EQ(TopMenu(), Constants::Menus::MainMenu);
}

TEST_F(BootPopupsTest, ExitQuitsTheApplication) {
    BootToMainMenu();
    engine::InputInjector::TapKey(engine::KeyCode::Escape);
    RunSeconds(1.0);
    GenericPopup* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    TapOn(popup->rightButton.Get());
    // Two frames are enough because the quit request is checked, not the popup's closing, which
    // the No case gives a full second.
    RunFrames(2);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(BootPopupsTest, TheInGameSettingsOpenWithTheirDismissButton) {
    BootToMainMenu();
    zorvik::QualitySettingsManager::ShowSettings();
    RunSeconds(1.0);
    const UIMenuManager* layer = UIPopupMananger::GetInstance();
    ASSERT_NE(layer->GetCurrentMenu(), nullptr);
    zorvik::SimplePopup* popup = layer->GetCurrentMenu()->GetGameObject()->GetComponent<zorvik::SimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetGameObject()->GetName(), Constants::Popups::SettingsPopupInGame);
    EXPECT_TRUE(popup->dismissButton->ActiveInHierarchy());
    EXPECT_FALSE(Logged("no SettingsPopupInGame"));

    const engine::Ref<zorvik::SimplePopup> shown(popup);
    // The dismiss button is held as a game object, while the tap helper wants a component, so its
    // transform is passed.
    TapOn(popup->dismissButton.Get()->GetTransform());
    RunSeconds(1.0);
    EXPECT_FALSE(shown) << "the dismiss button closes it";
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
}

TEST_F(BootPopupsTest, TheSettingsButtonsMuteMusicAndSoundByTouch) {
    BootToMainMenu();
    zorvik::AudioVolumeControl* audio = zorvik::AudioVolumeControl::GetInstance();
    ASSERT_NE(audio, nullptr);
    zorvik::QualitySettingsManager::ShowSettings();
    RunSeconds(1.0);
    engine::GameObject* popup = UIPopupMananger::GetInstance()->GetCurrentMenu()->GetGameObject();
    auto* music = popup->GetComponentInChildren<zorvik::UIMusicMuteToggle>();
    auto* sound = popup->GetComponentInChildren<zorvik::UISoundMuteToggle>();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(sound, nullptr);
    // The toggle has one picture for each state. At the start the unmuted one is on, so the tap
    // below has to swap them.
    EXPECT_TRUE(music->unmuteState->ActiveInHierarchy());
    EXPECT_FALSE(music->muteState->ActiveInHierarchy());

    // The muted picture is off at this point, so the tap is aimed at its parent, the object that
    // holds it.
    TapOn(music->muteState->GetTransform()->GetParent());
    RunFrames(2);
    EXPECT_TRUE(audio->GetMuteMusic());
    EXPECT_TRUE(music->muteState->ActiveInHierarchy());
    // Checked before the sound button is touched: muting the music must leave the switch for all
    // sound alone.
    EXPECT_FALSE(audio->GetMuteAllSound());
    TapOn(sound->muteState->GetTransform()->GetParent());
    RunFrames(2);
    EXPECT_TRUE(audio->GetMuteAllSound());
}

// The title's language button opens the language choice over the main menu's background: a button
// per language of the game, the one in use marked; closing it brings the title back.
TEST_F(BootPopupsTest, TheTitlesLanguageButtonOpensTheLanguageChoice) {
    BootToMainMenu();
    const zorvik::UIMenu* title = UIMenuManager::GetInstance()->GetMenu(Constants::Menus::MainMenu);
    ASSERT_NE(title, nullptr);
    const engine::Transform* button = title->GetTransform()->Find("LanguageButton");
    ASSERT_NE(button, nullptr);
    TapOn(button);
    RunSeconds(1.0);
    ASSERT_TRUE(UIPopupMananger::IsCurrentPopup(Constants::Popups::LanguagePopup));
    // The choice changes both layers: the popup is on the popup layer, and under it the title has
    // given way to another menu.
    EXPECT_EQ(TopMenu(), Constants::Menus::LanguageLoadingMenu) << "the main menu's background behind it";
    const UIMenuManager* layer = UIPopupMananger::GetInstance();
    const engine::GameObject* popup = layer->GetCurrentMenu()->GetGameObject();
    const auto choices = popup->GetComponentsInChildren<zorvik::LanguageButton>();
    ASSERT_EQ(choices.size(), 1u) << "one per language the game ships";
    EXPECT_EQ(choices[0]->buttonText->GetText(), "English");
    EXPECT_TRUE(choices[0]->selected->ActiveSelf()) << "the language in use";
    EXPECT_FALSE(choices[0]->notSelected->ActiveSelf());

    TapOn(popup->GetComponent<zorvik::SimplePopup>()->dismissButton.Get()->GetTransform());
    // Closing has to bring the title back on the menu layer as well, so this waits for that menu
    // by name, for up to 300 frames, instead of running a fixed time.
    EXPECT_TRUE(RunUntil(Constants::Menus::MainMenu, 300));
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
}

// The rate prompt comes at the end of a tally with no dismiss button, and rating does nothing while
// the soak runs: the soak puts it off, as a player may, and the game goes on. Before, a soak that met
// the prompt sat under it for good.
TEST_F(BootPopupsTest, TheSoakPutsOffTheRatePromptAndGoesOn) {
    zorvik::DebugTarloZorvik::SetForceDebug(true);
    BootToMainMenu();
    // A second session that has come to the fifth mission, at the end of its second tally.
    zorvik::StatCounter::GetStatCounter(zorvik::SessionManager::sessionCountKey)->SetIntValue(2);
    zorvik::LevelController::GetLevelDefinition("Ocean05")->Unlock();
    // The first call must show nothing and the second must show the prompt, although the session
    // count and the unlocked level are the same for both. Only the number of calls differs, so the
    // calls cannot be merged or the first one dropped.
    zorvik::RateGamePopup::TryShowRateAppPopup();
    ASSERT_FALSE(UIPopupMananger::IsShowingPopup()) << "not at the first tally";
    zorvik::RateGamePopup::TryShowRateAppPopup();
    const UIMenuManager* layer = UIPopupMananger::GetInstance();
    ASSERT_NE(layer->GetCurrentMenu(), nullptr);
    // The loop below ends when this reference turns false, which is how the test sees that the
    // soak has closed the prompt.
    const engine::Ref<zorvik::UIMenu> prompt(layer->GetCurrentMenu());
    ASSERT_EQ(prompt->GetGameObject()->GetName(), Constants::Popups::RateGamePopup);

    zorvik::DebugSoakTest::StartGameplaySoak(false);
    // Checks once per second of game time and gives up after 120 seconds, so a prompt that is
    // never answered fails the test instead of hanging it.
    for (int second = 0; second < 120 && prompt; ++second) RunSeconds(1.0);
    // Stopped before the checks, so that the soak does not press anything more while the result is
    // read.
    zorvik::DebugSoakTest::StopSoak();
    EXPECT_FALSE(prompt) << "the prompt is answered";
    EXPECT_FALSE(UIPopupMananger::IsShowingPopup());
    // The fallback of 0 differs from the expected 5, so a prompt that closed without storing a
    // delay fails here.
    EXPECT_EQ(engine::Preferences::GetInt(zorvik::PlayerPrefKeys::RATE_DELAY, 0), 5) << "and put off";
}

}  // namespace
