#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/TimeSpan.h"

namespace zorvik {

class InventoryItem;
class SpecialOffer;

// The registry of live offers. No offer can be live yet: no item is on offer and no offer has time
// left.
class SpecialOfferManager : public engine::Behaviour {
public:
    static bool IsItemOnOffer(const InventoryItem* item);
    static engine::TimeSpan GetOfferTimeLeft(const SpecialOffer* offer);
};

}  // namespace zorvik
