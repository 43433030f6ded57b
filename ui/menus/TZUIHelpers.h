#pragma once

#include <functional>
#include <string>

#include "core/save/StatID.h"
#include "economy/StoreSection.h"
#include "engine/scene/Behaviour.h"

namespace zorvik {

// The actions the buttons of the menus and popups are bound to in the scenes. Nearly all forward to
// the screen flow, the menu stack, the popups or another subsystem; it has no state.
class TZUIHelpers : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    void StartGame();
    void SelectNextLevel();
    void MainMenu();
    void LevelMapInstant();
    void SurvivalMenuInstant();
    void ArmouryMenuInstant();
    void LevelMap();
    void SurvivalMenu();
    void Armoury(bool forceLoadScreen);
    void TransitionToCurrentLevel();
    // Runs the action at once when the run has nothing to lose, else asks with the loss in the text.
    static void ShowAbortMissionConfirmationDialog(const std::string& messageId, Action action);
    void ShowRestartMissionConfirmationDialog();
    void ShowAbortMissionConfirmationDialog();
    void AbortMission();
    void RestartMission();
    void ShowLoginPopup();
    void DisplaySettingsMenu();
    void DisplayAccountSettingsMenu();
    void DisplaySupportSettingsMenu();
    void DisplayLanguagePopup();
    void DisplayInGameSettingsMenu();
    void DisplayShopMenu(StatID currency);
    void DisplayShopMenu();
    void ShowStorePage();
    void DisplayCostumeMenu();
    static void ShowStorePageStatic();
    void ShowStoreFocused(StoreSection section);
    void DisplayMedalHelpTip();
    void RateGame();
    void SetNeverRate();
    void DelayRate();
    void ShowInvitePopup();
    void ShareGameOnFacebook();
    void ShareGameOnTwitter();
    void OpenTwitterPage();
    void OpenFacebookPage();
    void OpenFAQPage();
    void SendSupportEmail();

    // Web addresses and the support address; settings.
    static std::string& storeDetailsAddress();
    static std::string& packageIdentifier();
    static std::string& tweetComposerAddress();
    static std::string& shortStoreLink();
    static std::string& sharePictureLink();
    static std::string& twitterPageAddress();
    static std::string& facebookPageAddress();
    static std::string& faqPageAddress();
    static std::string& supportMailAddress();
    static void ResetSettings();
};

}  // namespace zorvik
