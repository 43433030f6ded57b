/*
 * Turns button presses in menus and popups into calls on the screen flow, the menu and popup
 * managers, the level code, the store and the link service. Most handlers are a single call. The
 * ones with logic of their own are the abort and restart prompts, which weigh what the run would
 * lose, the abort itself, and the choice of store screen. Links and the support address come from
 * process-wide strings that callers can change through references and that ResetSettings puts
 * back.
 */
#include "ui/menus/TZUIHelpers.h"

#include <vector>

#include "audiofx/AudioTheme.h"
#include "core/prompts/RateGamePopup.h"
#include "core/save/StatCounter.h"
#include "core/startup/ApplicationVariables.h"
#include "debug/DebugSoakTest.h"
#include "core/time/TimeController.h"
#include "economy/NotEnoughCurrencyOptionsPopup.h"
#include "economy/StoreMenu.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LinkService.h"
#include "engine/services/Services.h"
#include "levels/GameModeController.h"
#include "levels/LevelController.h"
#include "online/PlayFabFacebookAccountUI.h"
#include "online/PlayFabManager.h"
#include "screens/PodiumMenuBackground.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/UIFlowController.h"
#include "ui/menus/UIMenu.h"
#include "ui/menus/UIMenuManager.h"
#include "ui/menus/UIPopupMananger.h"

namespace zorvik {

namespace {
using TT = UIMenuManager::TransitionType;
using SO = UIMenuManager::StackOptions;
using TO = UIMenuManager::TransitionOptions;

// One changeable text setting. defaultValue keeps the string literal given at construction, while
// value is the working copy that the accessors hand out and callers may overwrite.
struct Setting {
    const char* defaultValue;
    std::string value;
    explicit Setting(const char* d) : defaultValue(d), value(d) {}
};
// Each setting is a function-local static, built on its first call, so it exists even if another
// file's static initialiser asks for it early. A new setting also has to join the list in
// ResetSettings, or a reset would leave it as it was.
Setting& StoreDetails() { static Setting s{"https://play.example.com/store/apps/details"}; return s; }
Setting& Package() { static Setting s{"com.tarlozorvik.two"}; return s; }
Setting& TweetComposer() { static Setting s{"https://short.example.com/intent/tweet"}; return s; }
Setting& ShortLink() { static Setting s{"https://go.example.com/tz2"}; return s; }
Setting& SharePicture() { static Setting s{"https://go.example.com/tz2share"}; return s; }
Setting& TwitterPage() { static Setting s{"https://short.example.com/tarlozorvik"}; return s; }
Setting& FacebookPage() { static Setting s{"https://social.example.com/tarlozorvik"}; return s; }
Setting& FaqPage() { static Setting s{"https://www.example.com/tarlozorvik/faq"}; return s; }
Setting& SupportMail() { static Setting s{"support@example.com"}; return s; }

// Registered with the engine's statics so that changed addresses go back to their defaults along
// with other static state.
const engine::Statics::Registration reset{"TZUIHelpers", [] { TZUIHelpers::ResetSettings(); }};

const engine::ClassRegistration<TZUIHelpers> registration{"TZUIHelpers", [](auto& c) {
    using H = TZUIHelpers;
    // Scene buttons are bound through these strings, so renaming a C++ method should leave its
    // string as it is. The casts pick one overload where a name has several. The abort prompt that
    // takes a message and an action is not registered and is called from code.
    c.Method("StartGame", &H::StartGame)
        .Method("SelectNextLevel", &H::SelectNextLevel)
        .Method("MainMenu", &H::MainMenu)
        .Method("LevelMapInstant", &H::LevelMapInstant)
        .Method("SurvivalMenuInstant", &H::SurvivalMenuInstant)
        .Method("ArmouryMenuInstant", &H::ArmouryMenuInstant)
        .Method("LevelMap", &H::LevelMap)
        .Method("SurvivalMenu", &H::SurvivalMenu)
        .Method("Armoury", &H::Armoury)
        .Method("TransitionToCurrentLevel", &H::TransitionToCurrentLevel)
        .Method("ShowRestartMissionConfirmationDialog", &H::ShowRestartMissionConfirmationDialog)
        .Method("ShowAbortMissionConfirmationDialog",
                static_cast<void (H::*)()>(&H::ShowAbortMissionConfirmationDialog))
        .Method("AbortMission", &H::AbortMission)
        .Method("RestartMission", &H::RestartMission)
        .Method("ShowLoginPopup", &H::ShowLoginPopup)
        .Method("DisplaySettingsMenu", &H::DisplaySettingsMenu)
        .Method("DisplayAccountSettingsMenu", &H::DisplayAccountSettingsMenu)
        .Method("DisplaySupportSettingsMenu", &H::DisplaySupportSettingsMenu)
        .Method("DisplayLanguagePopup", &H::DisplayLanguagePopup)
        .Method("DisplayInGameSettingsMenu", &H::DisplayInGameSettingsMenu)
        .Method("DisplayShopMenu", static_cast<void (H::*)(StatID)>(&H::DisplayShopMenu))
        .Method("DisplayShopMenu", static_cast<void (H::*)()>(&H::DisplayShopMenu))
        .Method("ShowStorePage", &H::ShowStorePage)
        .Method("DisplayCostumeMenu", &H::DisplayCostumeMenu)
        .Method("ShowStoreFocused", &H::ShowStoreFocused)
        .Method("DisplayMedalHelpTip", &H::DisplayMedalHelpTip)
        .Method("RateGame", &H::RateGame)
        .Method("SetNeverRate", &H::SetNeverRate)
        .Method("DelayRate", &H::DelayRate)
        .Method("ShowInvitePopup", &H::ShowInvitePopup)
        .Method("ShareGameOnFacebook", &H::ShareGameOnFacebook)
        .Method("ShareGameOnTwitter", &H::ShareGameOnTwitter)
        .Method("OpenTwitterPage", &H::OpenTwitterPage)
        .Method("OpenFacebookPage", &H::OpenFacebookPage)
        .Method("OpenFAQPage", &H::OpenFAQPage)
        .Method("SendSupportEmail", &H::SendSupportEmail);
}};

// Shared by the popups whose content is fixed in their template. They appear with the dismiss
// button visible; a null instance ends the call quietly.
void ShowSimple(const char* name, const SO stackOption) {
    if (SimplePopup* popup = SimplePopup::GetInstance(name, stackOption)) popup->Show(true);
}

// Changes the menu without a transition and spawns the instant-change effect. The effect call
// checks for a manager itself, so it needs no guard here.
void ShowInstant(const char* menuName) {
    if (UIMenuManager* manager = UIMenuManager::GetInstance()) manager->ShowMenu(menuName, SO::Pop);
    UIFlowController::InstantTransitionEffect();
}

int RunValue(const StatID id) { return StatCounter::GetStatCounter(id)->IntValue(); }
}  // namespace

void TZUIHelpers::StartGame() { UIFlowController::StartFromMainMenu(); }

void TZUIHelpers::SelectNextLevel() { GameModeController::SelectNextLevel(); }

void TZUIHelpers::MainMenu() { UIFlowController::ShowMainMenu(); }

void TZUIHelpers::LevelMapInstant() { ShowInstant("LevelMapMenu"); }

void TZUIHelpers::SurvivalMenuInstant() { ShowInstant("SurvivalMenu"); }

void TZUIHelpers::ArmouryMenuInstant() {
    // The background gets its armoury state before the menu is asked for; the other two instant
    // routes leave that state alone.
    PodiumMenuBackground::SetArmouryState();
    ShowInstant("ArmouryMenu");
}

// With both force flags false, the change happens at once when the menu scene is up; otherwise the
// loading controller brings that scene in first.
void TZUIHelpers::LevelMap() { UIFlowController::ShowLevelMap(TT::Forward, nullptr, false, false); }

void TZUIHelpers::SurvivalMenu() { UIFlowController::ShowSurvivalMenu(TT::Forward, nullptr, false, false); }

// With forceLoadScreen the change goes through the loading controller even when the menu scene is
// up, but that scene is not reloaded by name, since the last flag stays false.
void TZUIHelpers::Armoury(const bool forceLoadScreen) {
    UIFlowController::ShowArmoury(TT::Forward, nullptr, forceLoadScreen, false);
}

void TZUIHelpers::TransitionToCurrentLevel() { GameModeController::StartStoryRun("interstitialStartLevel"); }

// Asks before a run is given up, but only if there is something to lose. The counters are read
// once, so the text does not follow later changes. For example, 120 coins, 0 gems and a score of 3
// give a loss of two parts, coins and score, joined by a comma and a space.
void TZUIHelpers::ShowAbortMissionConfirmationDialog(const std::string& messageId, Action action) {
    const int coins = RunValue(StatID::ModeRunCoins);
    const int gems = RunValue(StatID::ModeRunGems);
    const int score = RunValue(StatID::ModeRunScore);
    // All three must be below 1 to skip the question; a single coin is enough to bring it up. An
    // empty action is tolerated on this path.
    if (coins < 1 && gems < 1 && score < 1) {
        if (action) action();
        return;
    }
    std::string loss;
    // The separator goes in only when the text already has a part, so a run without coins does not
    // start with a comma.
    const auto append = [&loss](const std::string& part) {
        if (!loss.empty()) loss += ", ";
        loss += part;
    };
    if (coins > 0) append(VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyCoins, coins, "#,##0"));
    if (gems > 0) append(VirtualCurrencyManager::GetCurrencyIconValue(StatID::CurrencyGems, gems, "#,##0"));
    if (score > 0) append(LocalisationManager::GetPluralString(score, "PLURAL_ZORVIK", true, "", " "));
    // The list holds one string, so the message receives the whole joined loss as a single
    // argument, however many parts it has.
    const std::string text = LocalisationManager::GetLocalisedString(messageId, std::vector<std::string>{loss});
    // Without a popup instance the action is not run, so nothing is given up unasked.
    if (GenericPopup* popup = GenericPopup::GetInstance(SO::Pop))
        popup->Show(text, "", nullptr, LocalisationManager::GetLocalisedString("ID_ABORT"), std::move(action), true, "");
}

void TZUIHelpers::ShowRestartMissionConfirmationDialog() {
    // While the soak test repeats levels, both the prompt and the restart are skipped.
    if (DebugSoakTest::IsEnabled() && DebugSoakTest::repeatLevelSoak) return;
    // The message is the same as for aborting; only the action differs. A run with nothing to lose
    // restarts straight away.
    ShowAbortMissionConfirmationDialog("ID_ABORT_MISSION_TEXT", [this] { RestartMission(); });
}

void TZUIHelpers::ShowAbortMissionConfirmationDialog() {
    ShowAbortMissionConfirmationDialog("ID_ABORT_MISSION_TEXT", [this] { AbortMission(); });
}

void TZUIHelpers::AbortMission() {
    if (AudioTheme* theme = AudioTheme::DefaultTheme()) {
        // The flag sits on the theme object itself, so it is raised just for this one call and
        // then set to false. Left on, it would still be set the next time the same theme is
        // applied.
        theme->fadePreviousTheme = true;
        AudioTheme::ApplyNewTheme(theme);
        theme->fadePreviousTheme = false;
    } else {
        AudioTheme::ApplyNewTheme(nullptr);
    }
    // Time is paused before the level is aborted, and the armoury's post-load action lifts the
    // pause right after its menu was asked for. Dropping that action would leave the pause in
    // place. Both force flags are true, so the menu scene is loaded by name even if it is already
    // up.
    TimeController::PauseStatic(true, false);
    LevelController::AbortLevel();
    UIFlowController::ShowArmoury(TT::Forward, [] { TimeController::PauseStatic(false, false); }, true, true);
}

void TZUIHelpers::RestartMission() { GameModeController::RestartRun("interstitialRestartLevel"); }

void TZUIHelpers::ShowLoginPopup() { ShowSimple("LoginPopup", SO::Pop); }

void TZUIHelpers::DisplaySettingsMenu() { ShowSimple("SettingsPopup", SO::Pop); }

void TZUIHelpers::DisplayAccountSettingsMenu() { ShowSimple("AccountPopup", SO::Pop); }

void TZUIHelpers::DisplaySupportSettingsMenu() { ShowSimple("SupportPopup", SO::Pop); }

// This popup and the in-game settings are pushed, while the four popups above use Pop.
void TZUIHelpers::DisplayLanguagePopup() { ShowSimple("LanguagePopup", SO::Push); }

void TZUIHelpers::DisplayInGameSettingsMenu() { ShowSimple("SettingsPopupInGame", SO::Push); }

// The overload with a currency opens the options for running short of it; the one without opens
// the store itself.
void TZUIHelpers::DisplayShopMenu(const StatID currency) { NotEnoughCurrencyOptionsPopup::Show(currency); }

void TZUIHelpers::DisplayShopMenu() { StoreMenu::ShowStore(); }

void TZUIHelpers::ShowStorePage() { ShowStorePageStatic(); }

void TZUIHelpers::DisplayCostumeMenu() {
    if (UIMenuManager* manager = UIMenuManager::GetInstance())
        manager->TransitionToMenu("CostumeMenu", TT::Forward, SO::Push, TO::TransitionBoth);
}

// The identifier is escaped before it joins the query. The address setting must carry no query of
// its own, because "?id=" is appended straight to it.
void TZUIHelpers::ShowStorePageStatic() {
    engine::Services::Links().OpenUrl(storeDetailsAddress() + "?id=" +
                                      engine::LinkService::EscapeDataString(packageIdentifier()));
}

// Tries three routes in order: a store that is already the current popup is refocused in place;
// with the armoury as main menu the store opens at the section; elsewhere the section decides.
// Gems asked for from the level map, for example, lead to the currency options popup.
void TZUIHelpers::ShowStoreFocused(const StoreSection section) {
    if (UIPopupMananger::IsShowingPopup() && UIPopupMananger::IsCurrentPopup("StoreMenu")) {
        const UIMenu* current = UIPopupMananger::GetInstance()->GetCurrentMenu();
        // If the current menu is null or has no StoreMenu component, control falls through to the
        // routes below instead of stopping.
        if (StoreMenu* store = current ? current->GetGameObject()->GetComponent<StoreMenu>() : nullptr) {
            store->Focus(section, true);
            return;
        }
    }
    const UIMenuManager* main = UIMenuManager::GetInstance();
    if (main && main->IsCurrentMenu("ArmouryMenu")) {
        StoreMenu::ShowStoreFocused(section);
        return;
    }
    switch (section) {
        case StoreSection::Gems: NotEnoughCurrencyOptionsPopup::Show(StatID::CurrencyGems); break;
        case StoreSection::Coins: NotEnoughCurrencyOptionsPopup::Show(StatID::CurrencyCoins); break;
        case StoreSection::Energy: NotEnoughCurrencyOptionsPopup::Show(StatID::CurrencyEnergy); break;
        // These sections stand for no single currency, so they open the store rather than the
        // currency options.
        case StoreSection::DailyBlueprints:
        case StoreSection::SpecialOffers: StoreMenu::ShowStoreFocused(section); break;
    }
}

void TZUIHelpers::DisplayMedalHelpTip() {
    if (GenericPopup* popup = GenericPopup::GetInstance(SO::Push))
        popup->ShowLocalisedWithNoOptions("[ID_HELP_EARN_MEDALS]", true, "");
}

void TZUIHelpers::RateGame() { RateGamePopup::RateGame(); }

void TZUIHelpers::SetNeverRate() { RateGamePopup::SetNeverRate(); }

void TZUIHelpers::DelayRate() { RateGamePopup::DelayRating(); }

void TZUIHelpers::ShowInvitePopup() {}

void TZUIHelpers::ShareGameOnFacebook() { PlayFabFacebookAccountUI::ShareFBGameLink(); }

void TZUIHelpers::ShareGameOnTwitter() {
    // The text is escaped as a whole below, links included. It holds spaces and a "#", and a raw
    // "#" would start the URL fragment and cut the tweet off.
    const std::string text = "I'm playing #TarloZorvik2. Join the action! " + shortStoreLink() + " " + sharePictureLink();
    engine::Services::Links().OpenUrl(tweetComposerAddress() + "?text=" + engine::LinkService::EscapeDataString(text));
}

void TZUIHelpers::OpenTwitterPage() { engine::Services::Links().OpenUrl(twitterPageAddress()); }

void TZUIHelpers::OpenFacebookPage() { engine::Services::Links().OpenUrl(facebookPageAddress()); }

void TZUIHelpers::OpenFAQPage() { engine::Services::Links().OpenUrl(faqPageAddress()); }

// A soak run stops here before a mail is composed. The subject carries the version and the player:
// with the id AB12 it ends in "uid: AB12", and without a login in "uid: -".
void TZUIHelpers::SendSupportEmail() {
    if (DebugSoakTest::IsEnabled()) return;
    const std::string player = PlayFabManager::IsLoggedIn() ? "uid: " + PlayFabManager::PlayFabId() : "uid: -";
    const std::string subject = "VA2 Support/Feedback | version: " + ApplicationVariables::LongVersion() + " | " + player;
    engine::Services::Links().ComposeMail(supportMailAddress(), subject,
                                          "Choose an app to send Tarlo Zorvik 2 support/feedback email.");
}

// The accessors return references to the live values, so assigning through one changes the links
// opened afterwards, until ResetSettings runs.
std::string& TZUIHelpers::storeDetailsAddress() { return StoreDetails().value; }
std::string& TZUIHelpers::packageIdentifier() { return Package().value; }
std::string& TZUIHelpers::tweetComposerAddress() { return TweetComposer().value; }
std::string& TZUIHelpers::shortStoreLink() { return ShortLink().value; }
std::string& TZUIHelpers::sharePictureLink() { return SharePicture().value; }
std::string& TZUIHelpers::twitterPageAddress() { return TwitterPage().value; }
std::string& TZUIHelpers::facebookPageAddress() { return FacebookPage().value; }
std::string& TZUIHelpers::faqPageAddress() { return FaqPage().value; }
std::string& TZUIHelpers::supportMailAddress() { return SupportMail().value; }

// Assigns the defaults in place, so references handed out earlier stay valid and show the default
// text.
void TZUIHelpers::ResetSettings() {
    for (Setting* s : {&StoreDetails(), &Package(), &TweetComposer(), &ShortLink(), &SharePicture(), &TwitterPage(),
                       &FacebookPage(), &FaqPage(), &SupportMail()})
        s->value = s->defaultValue;
}

}  // namespace zorvik
