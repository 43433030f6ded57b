#pragma once

#include "engine/scene/Behaviour.h"

namespace zorvik {

class ShopItem;

// The base of the tiles a shop menu makes for its items: each kind fills itself from the item.
class ShopMenuItem : public engine::Behaviour {
public:
    virtual void Initialise(ShopItem* newItem);
};

}  // namespace zorvik
