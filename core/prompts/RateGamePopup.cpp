/*
 * Loads the player's earlier rating answers from the preferences and runs a chain of checks
 * whenever TryShowRateAppPopup is called. Session starts count down the delay and clear the
 * attempt count, while remote settings can change the version that must have been rated. RateGame,
 * SetNeverRate and DelayRating store the answer both in the preferences and in the static state
 * that the checks read, then dismiss the popup; a soak test skips RateGame entirely. Awake has to
 * run first, or the checks work with defaults.
 */
#include "core/prompts/RateGamePopup.h"

#include <climits>

#include "core/prompts/PlayerPrefKeys.h"
#include "core/save/RemoteSettingsHelper.h"
#include "core/startup/ApplicationVariables.h"
#include "debug/DebugSoakTest.h"
#include "core/startup/SceneHelper.h"
#include "core/time/SessionManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Application.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/Registration.h"
#include "levels/LevelController.h"
#include "levels/LevelDefinition.h"
#include "ui/menus/SimplePopup.h"
#include "ui/menus/TZUIHelpers.h"

namespace zorvik {

bool RateGamePopup::neverRateApp = false;
int RateGamePopup::rateDelaySessions = 0;
std::string RateGamePopup::lastRatedVersion;
std::string RateGamePopup::requestRateVersion = "1.131";
int RateGamePopup::rateAttemptsThisSession = 0;
engine::Ref<SimplePopup> RateGamePopup::popup;

namespace {
const engine::ClassRegistration<RateGamePopup> registration{"RateGamePopup"};
const engine::Statics::Registration reset{"RateGamePopup", [] { RateGamePopup::Reset(); }};

void LogUnreadable(const char* key) {
    engine::Log::Warning(std::string("Preference ") + key + " is unreadable and was ignored");
}

// A key stored as another kind reads as the default whatever it is: two defaults tell it apart.
void ReadInt(const char* key, int& value) {
    if (!engine::Preferences::HasKey(key)) return;
    const int low = engine::Preferences::GetInt(key, INT_MIN);
    // A stored INT_MIN is still accepted: the first read matches its default, but the second
    // returns INT_MIN again and not INT_MAX. Only a value that echoes both defaults is rejected,
    // and then the caller's value stays as it was.
    if (low == INT_MIN && engine::Preferences::GetInt(key, INT_MAX) == INT_MAX) {
        LogUnreadable(key);
        return;
    }
    value = low;
}

void ReadString(const char* key, std::string& value) {
    if (!engine::Preferences::HasKey(key)) return;
    const std::string a = engine::Preferences::GetString(key, "a");
    // A stored "a" passes, because the second read returns "a" and not "b".
    if (a == "a" && engine::Preferences::GetString(key, "b") == "b") {
        LogUnreadable(key);
        return;
    }
    value = a;
}
}  // namespace

void RateGamePopup::Awake() {
    ReadString(PlayerPrefKeys::RATE_VERSION, lastRatedVersion);
    ReadInt(PlayerPrefKeys::RATE_DELAY, rateDelaySessions);
    // Seeded from the current flag, so a missing or unreadable key leaves the flag unchanged. Of
    // the stored values, 1 alone means never.
    int never = neverRateApp ? 1 : 0;
    ReadInt(PlayerPrefKeys::RATE_NEVER, never);
    neverRateApp = never == 1;
    SessionManager::onSessionStart.Add(this, &RateGamePopup::OnSessionStart);
    RemoteSettingsHelper::Updated.Add(this, &RateGamePopup::OnRemoteSettingsUpdated);
}

void RateGamePopup::OnRemoteSettingsUpdated() {
    // The current version is handed in as the fallback, so settings without this key leave it as
    // it is.
    requestRateVersion = RemoteSettingsHelper::GetString("requestRateVersion", requestRateVersion);
}

void RateGamePopup::OnSessionStart() {
    // May drop below zero, which is harmless because the prompt is held back only while the count
    // is above zero. It is saved at once so that the countdown carries over to the next run.
    --rateDelaySessions;
    engine::Preferences::SetInt(PlayerPrefKeys::RATE_DELAY, rateDelaySessions);
    rateAttemptsThisSession = 0;
}

void RateGamePopup::TryShowRateAppPopup() {
    if (neverRateApp) return;
    // A player who rated this major version at or after the requested version is not asked again.
    if (!lastRatedVersion.empty() &&
        ApplicationVariables::CompareVersions(lastRatedVersion, engine::Application::Version(), 0) == 0 &&
        ApplicationVariables::CompareVersions(lastRatedVersion, requestRateVersion, -1) >= 0)
        return;
    if (SessionManager::SessionCount() < mimimumSessions) return;
    if (rateDelaySessions > 0) return;
    // Only calls that got past the checks above are counted. With a minimum of 2, the first such
    // call in a session stops here and the second goes on, as do later ones until a session start
    // clears the count.
    if (++rateAttemptsThisSession < minimumRateAttempsInSession) return;
    const LevelDefinition* highest = LevelController::GetHighestUnlockedLevel();
    if (highest == nullptr || highest->sceneIndex < SceneHelper::Index(minimumCompletedLevel)) return;

    // Dismissed before the new one is pushed, since `popup` can refer to just one and the older
    // popup would otherwise lose its handle.
    DismissPopup();
    SimplePopup* shown = SimplePopup::GetInstance("RateGamePopup", SimplePopup::StackOptions::Push);
    popup = shown ? shown->Show(false) : nullptr;
}

void RateGamePopup::RateGame() {
    if (DebugSoakTest::IsEnabled()) return;
    lastRatedVersion = engine::Application::Version();
    engine::Preferences::SetString(PlayerPrefKeys::RATE_VERSION, lastRatedVersion);
    TZUIHelpers::ShowStorePageStatic();
    DismissPopup();
}

void RateGamePopup::SetNeverRate() {
    engine::Preferences::SetInt(PlayerPrefKeys::RATE_NEVER, 1);
    neverRateApp = true;
    DismissPopup();
}

void RateGamePopup::DelayRating() {
    // With 5, the fifth session start from now brings the count to 0 and the prompt may appear
    // again.
    rateDelaySessions = delayRateSessions;
    engine::Preferences::SetInt(PlayerPrefKeys::RATE_DELAY, rateDelaySessions);
    DismissPopup();
}

// Clears the static state only; the saved preferences stay and are read again by the next Awake.
// The values must match the initialisers at the top.
void RateGamePopup::Reset() {
    neverRateApp = false;
    rateDelaySessions = 0;
    lastRatedVersion.clear();
    requestRateVersion = "1.131";
    rateAttemptsThisSession = 0;
    popup = nullptr;
}

void RateGamePopup::DismissPopup() {
    if (popup) popup->Dismiss();
    popup = nullptr;
}

}  // namespace zorvik
