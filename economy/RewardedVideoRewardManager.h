#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace zorvik {

// The daily video gift's clock: when the last gift (the primary reward) was given, on the
// server-corrected clock, and when the next is due; the reminder of the next gift. The stamp is kept
// in the save, so a restart does not make a gift due again. One component in the initialisation
// scene; the state is static.
class RewardedVideoRewardManager : public engine::Behaviour {
public:
    static constexpr const char* LAST_DAILY_GIFT_TIME = "LAST_DAILY_GIFT_TIME";

    static engine::TimeSpan GetTimeToNextPrimaryReward();
    static bool PrimaryRewardAvailable();
    static int GetBestRewardAvailable();
    static void PrimaryRewardGiven();
    static bool PushHasBeenOffered();
    // Asks once per device whether to remind of the next gift; with reminders on, just schedules it.
    static void SetFreeGiftReminder();
    static void SetReminder();
    // The live manager, which outlasts the menus: the gift's opening runs on it.
    static RewardedVideoRewardManager* GetInstance();

    // Raised once when the primary reward becomes available.
    static engine::Event<> onPrimaryRewardAvailable;

    static engine::DateTime dailyRewardTime;
    static bool wasPrimaryRewardAvailable;
    static int hoursBetweenPrimaryRewards;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reset();

private:
    static void OnLoad();
    static void OnSave();
    static void OnNewGame();
};

}  // namespace zorvik
