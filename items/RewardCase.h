#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/save/StatID.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "items/RewardContainer.h"

namespace zorvik {


enum class CaseRarity : int { Common = 0, Heroic = 1, Epic = 2, Training = 3, Elite = 4, Max = 5 };

enum class RewardCaseState : int { Locked = 0, Unlocking = 1, Unlocked = 2, Opened = 3 };

// One reward case: its contents, and an unlock timer kept as a list of stamps on the corrected UTC
// clock. The first stamp starts the timer; each further one makes it run one step faster.
class RewardCase : public engine::Behaviour {
public:
    using Callback = std::function<void(bool success, const std::string& error)>;

    static float pricePerMinute;
    // The open-now purchase under way, one for all cases.
    static Callback purchaseCallback;
    static int costAtPurchaseStart;

    static StatID CurrencyType() { return StatID::CurrencyGems; }
    static int GetTimerSpeedUpCost(engine::TimeSpan timeLeft);
    int GetUnlockNowPrice() const { return GetTimerSpeedUpCost(GetTimeLeft()); }
    std::string GetLocalisedName() const;
    std::string GetLocalisedShortName() const;

    engine::TimeSpan FullUnlockTime() const;
    bool IsUnlocking() const { return TimerSpeed() > 0; }
    int TimerSpeed() const { return static_cast<int>(timeStamps.size()); }
    engine::TimeSpan TimeLeft() const;
    engine::TimeSpan RealtimeLeft() const;
    RewardCaseState State() const;
    engine::TimeSpan GetTimeLeft() const;
    engine::TimeSpan GetRealtimeLeft() const;
    bool GetTimeLeftIsReasonable() const;
    float GetMinutesLeft() const { return static_cast<float>(GetTimeLeft().TotalMinutes()); }

    void StartUnlocking();
    int GetCaseSlot() const;
    void TryPurchaseUnlock(Callback callback);
    void PurchaseCallback(bool success, const std::string& error);

    static void Reset();

    // Scene data.
    engine::Ref<RewardContainer> rewards;
    int timerMinutes = 120;
    int timerSeconds = 0;
    std::string caseId = "CASE_";
    bool canSpeedUpTimer = true;

    // State of a held copy.
    std::vector<engine::DateTime> timeStamps;
    bool unlockTimerStarted = false;
};

}  // namespace zorvik
