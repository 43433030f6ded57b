#pragma once

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace zorvik {

// A gift criterion for turning reminders on, with a one-day timer. Nothing creates or consults it.
class PushActivatedGift {
public:
    PushActivatedGift();

    engine::TimeSpan GetTimeTillNextPrize() const;
    bool CheckGiftClaimed() const;
    bool CheckPushActivated() const { return true; }
    void InitiateCriteriaCompletion() {}
    void Initialise() {}

    engine::DateTime lastPushGift;
};

}  // namespace zorvik
