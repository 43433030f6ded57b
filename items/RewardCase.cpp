/*
 * Runs the unlock timer of a reward case and sells its early end for gems. The time left is worked
 * out on each call from the full time and the stamps; the state and the price follow from it. A
 * purchase goes from TryPurchaseUnlock to PurchaseCallback, which settles the price and then tells
 * the caller. Its callback and starting cost are static, so a second purchase begun meanwhile
 * would overwrite the first one's.
 */
#include "items/RewardCase.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/time/UnbiasedTime.h"
#include "economy/VirtualCurrencyManager.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/reflect/Registration.h"
#include "items/RewardCaseManager.h"
#include "items/RewardContainer.h"
#include "ui/localisation/LocalisationManager.h"

namespace zorvik {

float RewardCase::pricePerMinute = 0.1f;
RewardCase::Callback RewardCase::purchaseCallback;
int RewardCase::costAtPurchaseStart = 0;

namespace {
const engine::ClassRegistration<RewardCase> registration{"RewardCase"};
const engine::ClassRegistration<RewardContainer> containerRegistration{"RewardContainer"};
const engine::Statics::Registration reset{"RewardCase", [] { RewardCase::Reset(); }};
}  // namespace

// Repeats the initial values above; a default changed in one place has to change in the other.
void RewardCase::Reset() {
    pricePerMinute = 0.1f;
    purchaseCallback = {};
    costAtPurchaseStart = 0;
}

// In single precision, as the price table was tuned.
int RewardCase::GetTimerSpeedUpCost(engine::TimeSpan timeLeft) {
    const float minutes = static_cast<float>(timeLeft.TotalMinutes());
    // Rounds up, so a started gem is charged whole: 95 minutes at 0.1 is 9.5, hence 10 gems.
    const float price = std::ceil(minutes * pricePerMinute);
    return price > 0.0f ? static_cast<int>(price) : 0;
}

std::string RewardCase::GetLocalisedName() const { return LocalisationManager::GetLocalisedString("ID_" + caseId); }

std::string RewardCase::GetLocalisedShortName() const {
    return LocalisationManager::GetLocalisedString("ID_SHORT_" + caseId);
}

engine::TimeSpan RewardCase::FullUnlockTime() const {
    return engine::TimeSpan::FromSeconds(static_cast<double>(timerMinutes) * 60.0 + timerSeconds);
}

// Each stamp takes a full share of the time since it: k stamps run the timer k times as fast.
engine::TimeSpan RewardCase::TimeLeft() const {
    const engine::DateTime now = UnbiasedTime::UtcNow();
    engine::TimeSpan left = FullUnlockTime();
    // For a 120-minute timer stamped at minutes 0 and 30, minute 60 leaves 120 - 60 - 30 = 30. The
    // result goes below zero once the timer has run out.
    for (const engine::DateTime& stamp : timeStamps) left -= now - stamp;
    return left;
}

engine::TimeSpan RewardCase::RealtimeLeft() const {
    // Time left shrinks by one timer's worth per stamp, so 30 minutes with two stamps pass in 15
    // real ones. Without stamps the divisor is 1, not 0.
    const double speed = timeStamps.empty() ? 1.0 : static_cast<double>(timeStamps.size());
    const double milliseconds = std::trunc(TimeLeft().TotalMilliseconds() / speed);
    return engine::TimeSpan::FromMilliseconds(milliseconds);
}

RewardCaseState RewardCase::State() const {
    // The flag decides, not the stamps: without it a case is locked whatever its list holds.
    if (!unlockTimerStarted) return RewardCaseState::Locked;
    return TimeLeft().TotalSeconds() <= 0.0 ? RewardCaseState::Unlocked : RewardCaseState::Unlocking;
}

engine::TimeSpan RewardCase::GetTimeLeft() const {
    switch (State()) {
        // A finished timer reads as zero, which hides the negative value TimeLeft gives by then.
        case RewardCaseState::Unlocked: return {};
        case RewardCaseState::Unlocking: return TimeLeft();
        default: return FullUnlockTime();
    }
}

engine::TimeSpan RewardCase::GetRealtimeLeft() const {
    switch (State()) {
        case RewardCaseState::Unlocked: return {};
        case RewardCaseState::Unlocking: return RealtimeLeft();
        default: return FullUnlockTime();
    }
}

bool RewardCase::GetTimeLeftIsReasonable() const {
    // Fails when a stamp lies ahead of the clock, as its negative age adds to the time left.
    return GetTimeLeft().TotalSeconds() <= FullUnlockTime().TotalSeconds();
}

// A clock behind the last stamp never adds an earlier one.
void RewardCase::StartUnlocking() {
    unlockTimerStarted = true;
    engine::DateTime now = UnbiasedTime::UtcNow();
    if (!timeStamps.empty() && timeStamps.back() > now) {
        engine::Log::Error("Time travel!", this);
        now = timeStamps.back();
    }
    timeStamps.push_back(now);
}

int RewardCase::GetCaseSlot() const { return RewardCaseManager::GetCaseSlot(this); }

void RewardCase::TryPurchaseUnlock(Callback callback) {
    purchaseCallback = std::move(callback);
    costAtPurchaseStart = GetUnlockNowPrice();
    if (costAtPurchaseStart == 0) {
        PurchaseCallback(true, {});
        return;
    }
    const std::string info = LocalisationManager::InsertValueString(
        LocalisationManager::GetLocalisedString("[ID_PURCHASE_CASE_SPEED_OPEN_INFO]"), {GetLocalisedName()});
    // The ref tells the callback whether the case still exists; a plain pointer could dangle by
    // then.
    const engine::Ref<RewardCase> self(this);
    VirtualCurrencyManager::TryPurchaseWithVirtualCurrency(
        CurrencyType(), costAtPurchaseStart, caseId, info,
        [self](bool success, const std::string& error) {
            if (self) {
                self->PurchaseCallback(success, error);
            } else {
                // The case went while the purchase was open: the caller still hears the outcome.
                Callback stored = std::move(purchaseCallback);
                purchaseCallback = {};
                if (stored) stored(success, error);
            }
        },
        false, "", false);
}

// The timer ran on while the purchase was open: what it no longer costs comes back.
void RewardCase::PurchaseCallback(bool success, const std::string& error) {
    if (success) {
        const int now = GetUnlockNowPrice();
        // A clock moved back can only raise the price; that is not charged after the fact.
        if (costAtPurchaseStart > now)
            VirtualCurrencyManager::SourceCurrency(CurrencyType(), costAtPurchaseStart - now,
                                                   VirtualCurrencyManager::VirutalCurrencySourceType::TimerRebate);
        costAtPurchaseStart = 0;
    }
    Callback stored = std::move(purchaseCallback);
    // Cleared before the call, so that a callback starting another purchase does not lose its own.
    purchaseCallback = {};
    if (stored) stored(success, error);
}

}  // namespace zorvik
