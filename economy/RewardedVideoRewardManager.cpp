/*
 * Keeps the time of the last gift and works out from it the wait left, whether a gift is due and
 * when the reminder should come. The load, save and new-game events carry that time between memory
 * and the save. Update watches for the wait to run out and raises the event on that change only.
 * Giving a gift restarts the wait and saves. The component supplies the per-frame check and the
 * subscriptions, while the state they share is static.
 */
#include "economy/RewardedVideoRewardManager.h"

#include <string>

#include "core/prompts/UIPushNotificationsToggle.h"
#include "core/save/GlobalDataManager.h"
#include "core/save/LoadSaveManager.h"
#include "core/save/PlayerPrefsKeys.h"
#include "core/time/UnbiasedTime.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Ref.h"
#include "ui/localisation/LocalisationManager.h"
#include "ui/menus/GenericPopup.h"

namespace zorvik {

engine::Event<> RewardedVideoRewardManager::onPrimaryRewardAvailable;
// The minimum date stands for no gift given yet, which makes the first one due straight away.
engine::DateTime RewardedVideoRewardManager::dailyRewardTime = engine::DateTime::MinValue();
// True means there is nothing to announce; Update raises the event only after this has been false
// during a wait.
bool RewardedVideoRewardManager::wasPrimaryRewardAvailable = true;
int RewardedVideoRewardManager::hoursBetweenPrimaryRewards = 24;

namespace {
engine::Ref<RewardedVideoRewardManager> instance;
const engine::ClassRegistration<RewardedVideoRewardManager> registration{"RewardedVideoRewardManager"};
const engine::Statics::Registration reset{"RewardedVideoRewardManager", [] { RewardedVideoRewardManager::Reset(); }};
}  // namespace

engine::TimeSpan RewardedVideoRewardManager::GetTimeToNextPrimaryReward() {
    // Zero or negative once the gift is due. With 24 hours between gifts and the last one at
    // 10:00, asking at 16:00 gives 18 hours, and asking at 11:00 the next day gives minus one
    // hour.
    return dailyRewardTime.AddHours(hoursBetweenPrimaryRewards) - UnbiasedTime::UtcNow();
}

bool RewardedVideoRewardManager::PrimaryRewardAvailable() { return GetTimeToNextPrimaryReward().TotalHours() <= 0.0; }

int RewardedVideoRewardManager::GetBestRewardAvailable() {
    // The same test as PrimaryRewardAvailable, turned into an index: 0 when the primary reward is
    // due, 1 while it is still waiting.
    return GetTimeToNextPrimaryReward().TotalSeconds() <= 0.0 ? 0 : 1;
}

void RewardedVideoRewardManager::PrimaryRewardGiven() {
    dailyRewardTime = UnbiasedTime::UtcNow();
    // Turns false while the new wait runs, which readies Update to announce the next gift.
    wasPrimaryRewardAvailable = PrimaryRewardAvailable();
    // Saved only after the stamp is set, so that OnSave has the new time to write.
    LoadSaveManager::Save();
}

bool RewardedVideoRewardManager::PushHasBeenOffered() {
    return engine::Preferences::HasKey(PlayerPrefsKeys::PUSH_OFFERED) &&
           engine::Preferences::GetInt(PlayerPrefsKeys::PUSH_OFFERED) == 1;
}

void RewardedVideoRewardManager::SetFreeGiftReminder() {
    if (UIPushNotificationsToggle::PushActivated()) {
        SetReminder();
        return;
    }
    if (PushHasBeenOffered()) return;
    // Marked before the question is shown, so a refusal counts as the one offer too. Only the yes
    // button has a callback.
    engine::Preferences::SetInt(PlayerPrefsKeys::PUSH_OFFERED, 1);
    engine::Log::Info("Free gift reminder offered");
    const std::string hours =
        LocalisationManager::GetPluralString(hoursBetweenPrimaryRewards, "PLURAL_HOUR", true, "", " ");
    const std::string info = LocalisationManager::GetLocalisedString("ID_FREE_GIFT_PUSH_REMINDER_REQUEST", {hours});
    if (GenericPopup* popup = GenericPopup::GetInstance(GenericPopup::StackOptions::Pop))
        popup->Show(info, LocalisationManager::GetLocalisedString("ID_NO"), nullptr,
                    LocalisationManager::GetLocalisedString("ID_YES"), [] { SetReminder(); }, false, "");
}

void RewardedVideoRewardManager::SetReminder() {
    engine::Preferences::SetInt(PlayerPrefsKeys::PUSH_ACTIVATED, 1);
    // The device's own local clock, moved on by what is left of the server-corrected wait.
    UIPushNotificationsToggle::ScheduleLocalNotification(
        LocalisationManager::GetLocalisedString("ID_FREE_GIFT_PUSH_REMINDER_NOTIFICATION"),
        engine::DateTime::Now() + GetTimeToNextPrimaryReward(), 1);
}

RewardedVideoRewardManager* RewardedVideoRewardManager::GetInstance() { return instance.Get(); }

void RewardedVideoRewardManager::Awake() {
    instance = this;
    LoadSaveManager::onPostLoad.Add(this, [] { OnLoad(); });
    LoadSaveManager::onPreSave.Add(this, [] { OnSave(); });
    LoadSaveManager::onNewGame.Add(this, [] { OnNewGame(); });
    // The load event may have passed before this component woke, so its work is done here instead.
    if (LoadSaveManager::HasLoaded()) OnLoad();
}

// Takes the present state as the starting point, so a gift that is already due is not announced as
// a change.
void RewardedVideoRewardManager::Start() { wasPrimaryRewardAvailable = PrimaryRewardAvailable(); }

void RewardedVideoRewardManager::Update() {
    if (wasPrimaryRewardAvailable || !PrimaryRewardAvailable()) return;
    // Set before the event is raised: a listener that gives the gift at once sets the flag back to
    // false through PrimaryRewardGiven, and that value must stand.
    wasPrimaryRewardAvailable = true;
    onPrimaryRewardAvailable.Raise();
}

// A stamp in the future (a clock set back, an edited save) counts as a gift given now.
void RewardedVideoRewardManager::OnLoad() {
    dailyRewardTime = GlobalDataManager::ContainsKey(LAST_DAILY_GIFT_TIME)
                          ? GlobalDataManager::GetDateTime(LAST_DAILY_GIFT_TIME, engine::DateTime::MinValue())
                          : engine::DateTime::MinValue();
    const engine::DateTime now = UnbiasedTime::UtcNow();
    // Without this, a stamp 48 hours ahead would make a 24-hour wait last 72 hours. Moved back to
    // now, the wait is 24 hours at most.
    if (dailyRewardTime > now) dailyRewardTime = now;
    wasPrimaryRewardAvailable = PrimaryRewardAvailable();
}

void RewardedVideoRewardManager::OnSave() {
    // The minimum date means no gift yet and is not written as a real time.
    if (dailyRewardTime > engine::DateTime::MinValue()) GlobalDataManager::SetDateTime(LAST_DAILY_GIFT_TIME, dailyRewardTime);
}

void RewardedVideoRewardManager::OnNewGame() {
    dailyRewardTime = engine::DateTime::MinValue();
    wasPrimaryRewardAvailable = true;
}

void RewardedVideoRewardManager::Reset() {
    instance.Reset();
    onPrimaryRewardAvailable.Clear();
    dailyRewardTime = engine::DateTime::MinValue();
    wasPrimaryRewardAvailable = true;
    hoursBetweenPrimaryRewards = 24;
}

}  // namespace zorvik
