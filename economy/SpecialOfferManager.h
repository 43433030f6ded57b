#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

class InventoryItem;

// The registry of live offers. For now only whether an item is on a live weapon offer; no weapon
// offer can be live yet, so none is.
class SpecialOfferManager : public engine::Behaviour {
public:
    static bool IsItemOnOffer(const InventoryItem* item);
};

}  // namespace zorvik
