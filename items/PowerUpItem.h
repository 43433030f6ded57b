#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace zorvik {

class InventoryItem;
class PowerUp;

// A power-up offered as an item; nothing uses it yet, so both steps are empty.
class PowerUpItem : public engine::Behaviour {
public:
    engine::Ref<PowerUp> powerUpTemplate;
    engine::Ref<InventoryItem> inventoryItem;
    engine::Ref<PowerUp> instance;

    void Start() override {}
    void OnEquppied() {}
};

}  // namespace zorvik
