/*
 * Registers the debug panel's operations by name and passes most of them straight to the system
 * concerned. The advertisement tests do more: they use their own placements, and the rewarded one
 * reports its outcome in a popup through three static callbacks. `Awake` destroys the whole object
 * outside debug builds.
 */
#include "debug/SkipLevel.h"

#include <string>

#include "core/prompts/UIPushNotificationsToggle.h"
#include "core/save/UnlockablesManager.h"
#include "core/startup/DebugTarloZorvik.h"
#include "economy/AdManager.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Object.h"
#include "engine/time/DateTime.h"
#include "items/RewardCaseManager.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "missions/MissionObjectivesManager.h"
#include "ui/menus/GenericPopup.h"
#include "ui/menus/UIMenuManager.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<SkipLevel> registration{"SkipLevel", [](auto& c) {
    c.Method("Skip", &SkipLevel::Skip);
    c.Method("CompleteObjective", &SkipLevel::CompleteObjective);
    c.Method("ResetGame", &SkipLevel::ResetGame);
    c.Method("ToggleCinematicMode", &SkipLevel::ToggleCinematicMode);
    c.Method("StartNewUserFlow", &SkipLevel::StartNewUserFlow);
    c.Method("UnlockAllLevels", &SkipLevel::UnlockAllLevels);
    c.Method("EarnCase", &SkipLevel::EarnCase);
    c.Method("TestInterstital", &SkipLevel::TestInterstital);
    c.Method("TestInterstitalWithValueCheck", &SkipLevel::TestInterstitalWithValueCheck);
    c.Method("EnableDefaultAdProvider", &SkipLevel::EnableDefaultAdProvider);
    c.Method("DisableDefaultAdProvider", &SkipLevel::DisableDefaultAdProvider);
    c.Method("TestRewardedVideo", &SkipLevel::TestRewardedVideo);
    c.Method("TestNotificiation", &SkipLevel::TestNotificiation);
}};

// Neither name is in `AdManager`'s cap table, so only the global cap can hold these placements
// back.
constexpr const char* kTestPlacement = "testing";
constexpr const char* kRewardedPlacement = "testRewarded";

// Shows nothing when no popup instance can be had.
void Message(const std::string& text) {
    if (GenericPopup* popup = GenericPopup::GetInstance(UIMenuManager::StackOptions::Pop))
        popup->Show(text, "", {}, "OK", {}, false, "");
}
}  // namespace

void SkipLevel::Awake() {
    if (!DebugTarloZorvik::IsDebugBuild()) engine::Object::Destroy(GetGameObject());
}

void SkipLevel::Skip() {
    DebugTarloZorvik::SkipLevel();
    // The level is skipped first; the menu step is left out when there is no menu manager.
    if (UIMenuManager* menus = UIMenuManager::GetInstance()) menus->PopTransitionMenu();
}

void SkipLevel::CompleteObjective() { MissionObjectivesManager::ForceCompleteObjective(); }

void SkipLevel::ResetGame() { DebugTarloZorvik::ResetGame(); }

void SkipLevel::ToggleCinematicMode() { DebugTarloZorvik::ToggleCinematicMode(); }

void SkipLevel::StartNewUserFlow() { DebugTarloZorvik::StartNewUserFlow(); }

// Null entries in the level list are passed over. Survival mode has an unlock id of its own that
// no step of the loop names, so it is unlocked separately.
void SkipLevel::UnlockAllLevels() {
    for (const LevelDefinition* level : LevelController::LevelDefinitions())
        if (level) UnlockablesManager::Unlock(level->unlockId());
    UnlockablesManager::Unlock("UNLOCK_SURVIVAL_MODE");
}

void SkipLevel::EarnCase() { RewardCaseManager::CaseEarned(); }

void SkipLevel::TestInterstital() {
    // The check must stay off across both calls, because request and show each ask
    // `CanShowUserInterstitial`. It goes back on at the end, or later interstitials would also
    // ignore the limits.
    AdManager::SetInterstialCheck(false);
    AdManager::RequestInterstitial(kTestPlacement);
    AdManager::ShowInterstitial(kTestPlacement);
    AdManager::SetInterstialCheck(true);
}

// Leaves the check as it is, so the session, value and credit limits can stop both calls without
// any message.
void SkipLevel::TestInterstitalWithValueCheck() {
    AdManager::RequestInterstitial(kTestPlacement);
    AdManager::ShowInterstitial(kTestPlacement);
}

void SkipLevel::EnableDefaultAdProvider() { AdManager::EnableDefaultAdProvider(); }

void SkipLevel::DisableDefaultAdProvider() { AdManager::DisableDefaultAdProvider(); }

void SkipLevel::TestRewardedVideo() {
    // False also when the global cap is reached, so this message does not prove that the providers
    // are empty.
    if (!AdManager::HasRewardedVideoReady(kRewardedPlacement)) {
        Message("No rewarded videos to show!");
        return;
    }
    AdManager::ShowRewardedVideo(kRewardedPlacement, &SkipLevel::RewardAction, &SkipLevel::CancelAction,
                                 &SkipLevel::ErrorAction);
}

// The three outcomes are static, so they need no live panel when the advertisement ends.
void SkipLevel::RewardAction() { Message("Reward Granted!"); }

void SkipLevel::CancelAction() { Message("Rewarded Video Canceled!"); }

void SkipLevel::ErrorAction() { Message("Rewarded Video Has an error!"); }

void SkipLevel::TestNotificiation() {
    // Due five seconds from now, which leaves time to put the application in the background.
    UIPushNotificationsToggle::ScheduleLocalNotification("testing", engine::DateTime::Now().AddSeconds(5.0), 1);
}

}  // namespace zorvik
