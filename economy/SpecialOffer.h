#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimeSpan.h"

namespace zorvik {

class InAppPurchase;

enum class SpecialOfferType : int { LimitedTime = 0, Instant = 1 };

// An offer on its own scene object, named by it. For now only what reports read of it.
class SpecialOffer : public engine::Behaviour {
public:
    std::string OfferId() const;
    // The time left of the live offer, from the offer registry.
    engine::TimeSpan GetTimeRemainging() const;

    // Scene data.
    SpecialOfferType offerType = SpecialOfferType::LimitedTime;
    bool canRepeat = false;
    float offerDurationHours = 24.0f;
    bool logAnalyticsAsSpecialOffer = true;
    bool logAnalyticsAsFreeOffer = false;
    engine::Ref<InAppPurchase> inAppPurchase;
};

}  // namespace zorvik
